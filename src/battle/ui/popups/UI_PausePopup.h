#pragma once

#include "engine/core/Task.h"
#include "framework/ui/UI_Popup.h"

// Holds the battle still, and leads to the statistics, the settings and the way out.
class UI_PausePopup : public UI_Popup {
public:
    bool Init() override;
    void OnShow() override;

private:
    NESTED_ENUM(Objects, ContentObject);
    NESTED_ENUM(Buttons, ResumeButton, HomeButton, StatisticsButton, SoundButton, SettingButton);
    NESTED_ENUM(Texts, PauseTitleText, ResumeButtonText);

    Task<> OnClickHomeButton();
};
