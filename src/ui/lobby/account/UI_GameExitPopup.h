#pragma once

#include "ui/lobby/account/UI_NoticePopup.h"

// Asks before the back key quits the game.
class UI_GameExitPopup : public UI_NoticePopup {
public:
    bool Init() override;

private:
    NESTED_ENUM(Buttons, YesButton, NoButton);
};
