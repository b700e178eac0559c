#pragma once

#include "framework/ui/UI_Popup.h"

// Lists the current step of every chain of achievements.
class UI_AchievementPopup : public UI_Popup {
public:
    bool Init() override;
    void OnShow() override;

private:
    NESTED_ENUM(Objects, ContentObject, BackgroundButton, AchievementScrollObject, EmptyObject);
};
