#include "engine/http/Http.h"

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
    _callbacks[id] = [isOwned = owner != nullptr, owner = Handle(owner), call = std::move(callback)](auto& response) {
        if (call && (owner || !isOwned))
            call(response);
    };
    if (Responder) {
        _answers.emplace_back(id, Responder(request));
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
            _answers.emplace_back(transfer->Id, std::move(transfer->Response));
    for (const auto& answer : std::exchange(_answers, {})) {
        const auto callback = _callbacks.extract(answer.first);
        Log::Guard("request", [&] { callback.mapped()(answer.second); });
    }
}
