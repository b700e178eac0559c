#pragma once

#include "framework/ui/UI_Popup.h"

// Tells a beginner where the first rewards are. All that it says is in its template.
class UI_BeginnerSupportRewardPopup : public UI_Popup {
public:
    bool Init() override;
    void OnShow() override;

private:
    NESTED_ENUM(Objects, ContentObject, BackgroundButton);
};
