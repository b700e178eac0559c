#pragma once

#include "engine/core/Task.h"
#include "engine/http/HttpMessages.h"
#include "engine/scene/System.h"

#include <functional>
#include <map>

class HttpThread;

// The HTTPS client. Transfers run on a thread of their own over reused connections; every request gets exactly one
// answer, on the main thread in a later Update phase. Certificates and host names are always checked.
class Http : public System {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    Http();
    // Gives the requests in lanes a moment to reach the server, so that quitting loses no change. Nothing is answered.
    ~Http() override;

    // Trusts the certificates in this file, besides the system's and the earlier ones, for the requests that follow.
    void Trust(const std::filesystem::path& caFile);

    Task<HttpResponse> Send(HttpRequest request);
    // The request runs to its end, but a destroyed owner is not called back. A null owner always is.
    void Send(HttpRequest request, const Object* owner, Callback callback);

    // Sent and not yet answered.
    size_t InFlight() const { return _callbacks.size(); }
    // Blocks until every transfer has ended, for whoever runs frames on a virtual clock. The next frame answers them.
    void WaitForTransfers();

    void Run(Phase phase) override;

    // For tests: while set, this answers every request in place of the network.
    std::function<HttpResponse(const HttpRequest&)> Responder;
    // For tests: a request sent now is answered no sooner than this much real time later, nor before an earlier one
    // that is being held back.
    float Latency = 0;

private:
    struct Pending {
        Callback Call;
        double Due;
    };

    std::unique_ptr<HttpThread> _thread;
    std::string _certificates;
    std::map<uint64_t, Pending> _callbacks;
    // By id, so that the answers of one frame come in the order of their requests, whichever transfer ended first.
    std::map<uint64_t, HttpResponse> _answers;
    uint64_t _lastId = 0;
};
