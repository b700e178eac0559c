#pragma once

#include "engine/core/Task.h"
#include "framework/ui/UI_Popup.h"

// The mails that the server keeps for the player, and the day's few dia for an advertisement.
class UI_MailBoxPopup : public UI_Popup {
public:
    bool Init() override;

private:
    NESTED_ENUM(Objects, MailBoxList, FreeRewardObjectClaimed);
    NESTED_ENUM(Buttons, CloseButton, BackgroundButton, DelateReadButton, FreeRewardButton);
    NESTED_ENUM(Texts, FreeRewardCountText);

    Task<> Refresh();
    void ShowFreeReward();
    Task<> OnClickDelateReadButton();
    void OnClickFreeRewardButton();
    // The battle tab shows the mail's red dot, and perhaps a claim's effects.
    void OnClickCloseButton();
};
