#pragma once

#include "ui/lobby/account/UI_NoticePopup.h"

// Asks for a rating in the store. The lobby shows it once on each device.
class UI_RatePopup : public UI_NoticePopup {
public:
    bool Init() override;

private:
    NESTED_ENUM(Buttons, Maybe_Button, Rate_Button);
};
