#include "engine/http/HttpThread.h"

namespace {

constexpr auto GRACE_AT_QUIT = std::chrono::seconds(3);
constexpr int LONGEST_SLEEP_MS = 1000;

} // namespace

HttpThread::HttpThread() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    _thread = std::thread([this] { Work(); });
}

HttpThread::~HttpThread() {
    {
        std::unique_lock lock(_mutex);
        _ended.wait_for(lock, GRACE_AT_QUIT, [this] { return _unfinishedInLanes == 0; });
        _isStopping = true;
    }
    curl_multi_wakeup(_multi);
    _thread.join();
    for (const Transfer& transfer : _running)
        curl_multi_remove_handle(_multi, transfer->Easy());
    _running.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void HttpThread::Start(Transfer transfer) {
    const std::lock_guard lock(_mutex);
    ++_unfinished;
    _unfinishedInLanes += !transfer->Request.Lane.empty();
    _waiting.push_back(std::move(transfer));
    curl_multi_wakeup(_multi);
}

std::vector<HttpThread::Transfer> HttpThread::TakeFinished() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_finished, {});
}

void HttpThread::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _ended.wait(lock, [this] { return _unfinished == 0; });
}

void HttpThread::Work() {
    while (OpenWaiting()) {
        int stillRunning = 0;
        curl_multi_perform(_multi, &stillRunning);
        if (!CloseEnded())
            curl_multi_poll(_multi, nullptr, 0, LONGEST_SLEEP_MS, nullptr);
    }
}

bool HttpThread::OpenWaiting() {
    const std::lock_guard lock(_mutex);
    for (Transfer& transfer : _waiting) {
        const std::string& lane = transfer->Request.Lane;
        const auto isAhead = [&lane](const Transfer& other) { return other->Request.Lane == lane; };
        if (!lane.empty() && std::any_of(_running.begin(), _running.end(), isAhead))
            continue;
        curl_multi_add_handle(_multi, transfer->Open());
        _running.push_back(std::move(transfer));
    }
    std::erase(_waiting, nullptr);
    return !_isStopping;
}

bool HttpThread::CloseEnded() {
    bool hasEnded = false;
    int messagesLeft = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &messagesLeft)) {
        const CURLcode code = message->data.result;
        const auto place = std::find_if(_running.begin(), _running.end(),
                                        [message](auto& each) { return each->Easy() == message->easy_handle; });
        Transfer transfer = std::move(*place);
        _running.erase(place);
        curl_multi_remove_handle(_multi, transfer->Easy());
        transfer->Close(code);

        const std::lock_guard lock(_mutex);
        --_unfinished;
        _unfinishedInLanes -= !transfer->Request.Lane.empty();
        _finished.push_back(std::move(transfer));
        _ended.notify_all();
        hasEnded = true;
    }
    return hasEnded;
}
