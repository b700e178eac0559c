/*
 * Runs a download as a state machine that StartDownloadRoutine polls once a frame. _currentState
 * is what the next frame runs, while _lastValidState remembers the last step asked for, so GoNext
 * can count on from it even though OnExecute has already set _currentState to Idle.
 */
#include "framework/download/DownloadController.h"

#include "engine/scene/ComponentRegistry.h"
#include "platform/Settings.h"

REGISTER_COMPONENT(DownloadController);

Routine DownloadController::StartDownloadRoutine(std::function<void(DownloadEvents&)> onEventObtained) {
    _downloader = std::make_unique<ContentDownloader>();
    // Listeners join before the first step runs, because each attempt has a new downloader with
    // its own Events.
    onEventObtained(_downloader->Events);
    _currentState = _lastValidState = State::Initialize;
    while (_currentState != State::Finished) {
        OnExecute();
        co_await Wait::Frame();
    }
}

void DownloadController::OnExecute() {
    // The state moves on first, since a step may answer at once and its listener call GoNext.
    const State step = _currentState;
    _currentState =
        step == State::DownloadDependencies || step == State::Downloading ? State::Downloading : State::Idle;
    const Settings& settings = Settings::Current();
    switch (step) {
    case State::Initialize: return _downloader->InitializedSystem(settings.ContentLabel, settings.ContentUrl);
    case State::UpdateCatalog: return _downloader->UpdateCatalog();
    case State::DownloadSize: return _downloader->DownloadSize();
    case State::DownloadDependencies: return _downloader->StartDownload();
    case State::Downloading: return _downloader->Update();
    default: return;
    }
}

void DownloadController::GoNext() {
    if (_lastValidState == State::Idle)
        return;
    // From UpdateCatalog this gives DownloadSize; from DownloadDependencies it jumps over
    // Downloading to Finished, which ends the routine's loop.
    _lastValidState = _lastValidState >= State::DownloadDependencies ? State::Finished : EnumAt(_lastValidState, 1);
    _currentState = _lastValidState;
}
