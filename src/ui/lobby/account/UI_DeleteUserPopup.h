#pragma once

#include "framework/ui/UI_Popup.h"

// Asks once more before the account is deleted from the server.
class UI_DeleteUserPopup : public UI_Popup {
public:
    bool Init() override;
    void OnShow() override;

private:
    NESTED_ENUM(Objects, ContentObject);
    NESTED_ENUM(Buttons, YesButton, NoButton);

    void OnClickYesButton();
};
