#pragma once

#include "engine/core/Task.h"
#include "framework/ui/UI_Popup.h"

// Sound, joystick, notifications, language, the legal pages and the ways out of the account. A switch takes effect at
// once, and goes to the server with the account's record when the screen closes.
class UI_SettingPopup : public UI_Popup {
public:
    // Signs out of the account providers and deletes the save file.
    static void LeaveDevice();

    bool Init() override;
    void OnShow() override;

private:
    NESTED_ENUM(Objects, ContentObject);
    NESTED_ENUM(Buttons, BackgroundButton, SoundEffectOffButton, SoundEffectOnButton, BackgroundSoundOffButton,
                BackgroundSoundOnButton, JoystickFixedOffButton, JoystickFixedOnButton, PushAgreedOffButton,
                PushAgreedOnButton, LanguageButton, LogoutButton, TermsOfServiceButton, PrivacyPolicyButton,
                CouponButton, UserDeleteButton);
    NESTED_ENUM(Texts, LanguageValueText, VersionValueText, UseIDValueText);

    // Of a switch's two buttons only the one for its present state is shown, and a tap on that one flips it.
    void BindSwitch(Buttons onButton, Buttons offButton, bool isOn, void (*set)(bool));
    void BindSwitches();
    void BindPages();
    void LanguageText();
    void OnClickBackgroundButton();
    void OnClickLanguageButton();
    void OnClickDeleteAccountButton();
    Task<> OnClickLogoutButton();
};
