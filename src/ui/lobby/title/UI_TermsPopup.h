#pragma once

#include "framework/ui/UI_Base.h"

// The consents that a device gives once, before its first sign-in. It is part of the title screen, and never on the
// popup stack.
class UI_TermsPopup : public UI_Base {
public:
    static bool WasAccepted();

    bool Init() override;
    void OnShow() override;

private:
    NESTED_ENUM(Objects, ContentObject);
    NESTED_ENUM(Buttons, OKButton, ConsentToGameServicesButton, ConsentToCollectionofPersonalInfomationButton);
    NESTED_ENUM(Toggles, ConsentToGameServicesToggle, ConsentToCollectionofPersonalInfomationToggle,
                ConsentToReciveAdvertisingToggle);

    void Refresh();
    void OnClickOKButton();
};
