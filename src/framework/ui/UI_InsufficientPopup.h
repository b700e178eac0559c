#pragma once

#include "framework/ui/UI_Popup.h"

// Tells the player how much of something is missing.
class UI_InsufficientPopup : public UI_Popup {
public:
    bool Init() override;
    void OnShow() override;
    void SetInfo(std::string_view spriteName, int missing);

private:
    NESTED_ENUM(Objects, ContentObject);
    NESTED_ENUM(Buttons, BackgroundButton, GoNowButton);
    NESTED_ENUM(Texts, InsufficientCostValueText);
    NESTED_ENUM(Images, InsufficientItemImage);
};
