#pragma once

#include "ui/lobby/account/UI_NoticePopup.h"

// Tells that the server cannot be reached, and closes by itself as soon as the device has a network.
class UI_GameConnetionPopup : public UI_NoticePopup {
public:
    bool Init() override;
    void OnStart() override;

private:
    NESTED_ENUM(Buttons, RetryButton, CloseButton);
    NESTED_ENUM(Texts, ConnetionInfo2Text);

    Routine CheckConnectionRoutine();
    void OnClickRetry();
    void OnClickClose();

    RoutineHandle _retryCheckRoutine;
};
