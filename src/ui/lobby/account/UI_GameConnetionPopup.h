#pragma once

#include "ui/lobby/account/UI_NoticePopup.h"

// Tells that the device has no network, and closes by itself when it is back.
class UI_GameConnetionPopup : public UI_NoticePopup {
public:
    bool Init() override;
    void OnStart() override { StartRoutine(CheckConnectionRoutine()); }

private:
    NESTED_ENUM(Buttons, RetryButton, CloseButton);
    NESTED_ENUM(Texts, ConnetionInfo2Text);

    Routine CheckConnectionRoutine();
    void OnClickRetry();
};
