#include "engine/http/Http.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/http/HttpThread.h"

#include <fstream>

Http::Http() = default;

Http::~Http() {
    _thread.reset();
    // Dropping a callback ends the task that waits for it, which must not find the map half gone.
    std::exchange(_callbacks, {});
}

void Http::Trust(const std::filesystem::path& caFile) {
    std::ifstream file(caFile);
    if (!file)
        Log::Error("{}: cannot be read", caFile.string());
    for (std::string line; std::getline(file, line);)
        _certificates += line + '\n';
}

Task<HttpResponse> Http::Send(HttpRequest request) {
    const TaskSource<HttpResponse> source;
    Send(std::move(request), nullptr, [source](const HttpResponse& response) { source.Complete(response); });
    return source.GetTask();
}

void Http::Send(HttpRequest request, const Object* owner, Callback callback) {
    const uint64_t id = ++_lastId;
    auto guarded = [isOwned = owner != nullptr, owner = Handle(owner), call = std::move(callback)](auto& response) {
        if (call && (owner || !isOwned))
            call(response);
    };
    _callbacks[id] = {std::move(guarded), Clock::RealTime() + Latency};
    if (Responder) {
        _answers.emplace(id, Responder(request));
        return;
    }
    if (!_thread)
        _thread = std::make_unique<HttpThread>();
    _thread->Start(std::make_unique<HttpTransfer>(id, std::move(request), _certificates));
}

void Http::WaitForTransfers() {
    if (_thread)
        _thread->WaitUntilIdle();
}

void Http::Run(Phase phase) {
    if (phase != Phase::Update || _callbacks.empty())
        return;
    if (_thread)
        for (const auto& transfer : _thread->TakeFinished())
            _answers.emplace(transfer->Id, std::move(transfer->Response));
    const uint64_t lastId = _lastId;
    while (!_answers.empty()) {
        const uint64_t id = _answers.begin()->first;
        if (id > lastId || _callbacks.at(id).Due > Clock::RealTime())
            return;
        const auto answer = _answers.extract(id);
        const auto pending = _callbacks.extract(id);
        Log::Guard("request", [&] { pending.mapped().Call(answer.mapped()); });
    }
}
