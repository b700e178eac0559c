#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "framework/download/ContentDownloader.h"

// Takes a ContentDownloader through its steps, one a frame. After each it idles until GoNext is called.
class DownloadController : public Component {
public:
    NESTED_ENUM(State, Idle, Initialize, UpdateCatalog, DownloadSize, DownloadDependencies, Downloading, Finished);

    // Begins a new attempt, and ends when that has been taken to Finished.
    Routine StartDownloadRoutine(std::function<void(DownloadEvents&)> onEventObtained);
    void GoNext();

private:
    void OnExecute();

    std::unique_ptr<ContentDownloader> _downloader;
    State _currentState = State::Idle;
    State _lastValidState = State::Idle;
};
