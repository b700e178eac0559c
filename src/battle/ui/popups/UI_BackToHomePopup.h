#pragma once

#include "framework/ui/UI_Popup.h"

// Asks whether the player really means to leave the battle.
class UI_BackToHomePopup : public UI_Popup {
public:
    bool Init() override;
    void OnShow() override;

private:
    NESTED_ENUM(Objects, ContentObject);
    NESTED_ENUM(Buttons, ResumeButton, QuitButton);

    void OnClickQuitButton();
};
