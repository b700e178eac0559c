#pragma once

#include "framework/ui/UI_Popup.h"

// The page that explains how a battle is played.
class UI_GameoGuidePopup : public UI_Popup {
public:
    bool Init() override;

private:
    NESTED_ENUM(Buttons, CloseButton);
};
