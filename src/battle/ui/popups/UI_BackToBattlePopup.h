#pragma once

#include "framework/ui/UI_Popup.h"

// The lobby's offer to take up a run that was interrupted. Taking it up costs no stamina.
class UI_BackToBattlePopup : public UI_Popup {
public:
    bool Init() override;
    void OnShow() override;

private:
    NESTED_ENUM(Objects, ContentObject);
    NESTED_ENUM(Buttons, ConfirmButton, CancelButton);

    void OnClickConfirmButton();
    void OnClickCancelButton();
};
