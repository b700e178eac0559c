#pragma once

#include "framework/ui/UI_Popup.h"

// What each learned skill has dealt in this run. It fills itself when it opens.
class UI_TotalDamagePopup : public UI_Popup {
public:
    bool Init() override;
    void OnShow() override;
    void SetInfo();

private:
    NESTED_ENUM(Objects, ContentObject, TotalDamageContentObject);
    NESTED_ENUM(Buttons, BackgroundButton);
};
