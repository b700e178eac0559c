#pragma once

#include "framework/download/DownloadEvents.h"
#include "framework/download/Utilities.h"
#include "framework/ui/UI_Base.h"

class DownloadController;

// The screen of the first scene. With nothing to fetch it goes straight on to the title; otherwise it asks first, and
// lets the player in when the download ends, on the old content when it failed. Each state but None and
// NothingToDownload shows a group of its own; a failed download shows the retry group beside the way in.
class DownloadPopup : public UI_Base {
public:
    NESTED_ENUM(State, None, CalculatingSize, NothingToDownload, AskingDownload, Downloading, DownloadFinished, Failed);
    NESTED_ENUM(Objects, ContentObject, downloadProgressBar);
    // The groups, each named after its state.
    NESTED_ENUM(Roots, CalculatingSize, AskingDownload, Downloading, DownloadFinished, Failed);
    NESTED_ENUM(Buttons, StartDownloadButton, RetryButton, CancelButton, EnterGameButton);
    NESTED_ENUM(Texts, txtTitle, txtDesc, downloadingBarStatus);

    State CurrentState() const { return _currentState; }

    bool Init() override;
    void OnStart() override;

private:
    DownloadController& Downloader() const;
    void Begin();
    static std::optional<Roots> RootOf(State state);
    void SetState(State state);
    void UpdateUI();
    std::string Description() const;

    void OnSizeDownloaded(int64_t size);
    void OnDownloadProgress(const DownloadProgressStatus& status);
    void OnDownloadFinished(bool success);
    void OnClickStartDownload();
    void OnClickCancelBtn();
    void OnClickEnterGame();

    RoutineHandle _attempt;
    State _currentState = State::None;
    DownloadProgressStatus _progressInfo;
    SizeUnits _sizeUnit = SizeUnits::Byte;
    int64_t _curDownloadedSizeInUnit = 0;
    int64_t _totalSizeInUnit = 0;
    bool _downloadFailed = false;
};
