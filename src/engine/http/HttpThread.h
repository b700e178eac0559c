#pragma once

#include "engine/http/HttpTransfer.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// Runs transfers side by side on one thread. Its public methods are for the main thread.
class HttpThread {
public:
    using Transfer = std::unique_ptr<HttpTransfer>;

    HttpThread();
    ~HttpThread();

    void Start(Transfer transfer);
    std::vector<Transfer> TakeFinished();
    void WaitUntilIdle();

private:
    void Work();
    // Opens the waiting transfers whose turn has come. False when it is time to stop.
    bool OpenWaiting();
    // True if any transfer ended.
    bool CloseEnded();

    CURLM* _multi;
    // The thread's own.
    std::vector<Transfer> _running;

    std::mutex _mutex;
    std::condition_variable _ended;
    std::deque<Transfer> _waiting;
    std::vector<Transfer> _finished;
    int _unfinished = 0;
    int _unfinishedInLanes = 0;
    bool _isStopping = false;

    std::thread _thread;
};
