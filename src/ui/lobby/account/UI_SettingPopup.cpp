/*
 * Binds pairs of buttons to settings in the game state, page buttons to their addresses, and
 * account buttons to the ways out. A switch changes the state at the tap, but the server is told
 * only when the background button closes the screen. Logging out locks the buttons, waits for the
 * server client, clears the device and loads the title scene.
 */
#include "ui/lobby/account/UI_SettingPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/scenes/SceneManagerEx.h"
#include "framework/ui/UIManager.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/SignIn.h"
#include "state/GameManager.h"
#include "state/SignedIn.h"
#include "ui/lobby/account/Links.h"
#include "ui/lobby/account/UI_DeleteUserPopup.h"
#include "ui/lobby/account/UI_LanguageSelectPopup.h"

REGISTER_COMPONENT(UI_SettingPopup);

// Leaves both providers without asking which one was used. Logging out calls this after the server
// client has finished, the delete popup before it sends its request.
void UI_SettingPopup::LeaveDevice() {
    World::Get<GameServicesSignIn>().SignOut();
    World::Get<WebAccountSignIn>().SignOut();
    Managers::Game().DeleteSaveFile();
}

bool UI_SettingPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindSwitches();
    BindPages();
    BindEvent(Buttons::BackgroundButton, &UI_SettingPopup::OnClickBackgroundButton, Press::Still);
    BindEvent(Buttons::LanguageButton, &UI_SettingPopup::OnClickLanguageButton);
    BindEvent(Buttons::UserDeleteButton, &UI_SettingPopup::OnClickDeleteAccountButton);
    BindEvent(Buttons::LogoutButton, &UI_SettingPopup::OnClickLogoutButton, Press::Still);

    GetText(Texts::VersionValueText).SetText(fmt::format("버전 : {}", Device::AppVersion()));
    GetText(Texts::UseIDValueText).SetPlainText(Managers::Game().UserName);
    LanguageText();
    return true;
}

void UI_SettingPopup::OnShow() {
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

// With a setting on, only onButton is visible; its tap calls set(false) and brings up offButton.
// So each button is bound to the state opposite to its name.
void UI_SettingPopup::BindSwitch(Buttons onButton, Buttons offButton, bool isOn, void (*set)(bool)) {
    const auto show = [this, onButton, offButton](bool on) {
        GetObject(onButton).SetActive(on);
        GetObject(offButton).SetActive(!on);
    };
    const auto flipTo = [show, set](bool on) {
        // Everything is captured by value, because the handler runs long after BindSwitch has
        // returned.
        return [show, set, on] {
            Managers::Sound().PlayButtonClick();
            set(on);
            show(on);
        };
    };
    BindEvent(offButton, flipTo(true), Press::Still);
    BindEvent(onButton, flipTo(false), Press::Still);
    // The stored value goes through the same handler, click and all.
    flipTo(isOn)();
}

void UI_SettingPopup::BindSwitches() {
    using enum Buttons;
    using enum Define::JoystickType;
    const GameManager& game = Managers::Game();
    BindSwitch(BackgroundSoundOnButton, BackgroundSoundOffButton, game.BGMOn(),
               [](bool on) { Managers::Game().SetBGMOn(on); });
    BindSwitch(SoundEffectOnButton, SoundEffectOffButton, game.EffectSoundOn,
               [](bool on) { Managers::Game().EffectSoundOn = on; });
    // On means Fixed. Any other type shows as off, and is stored as Flexible as soon as the switch
    // is bound.
    BindSwitch(JoystickFixedOnButton, JoystickFixedOffButton, game.JoystickType == Fixed,
               [](bool on) { Managers::Game().JoystickType = on ? Fixed : Flexible; });
    BindSwitch(PushAgreedOnButton, PushAgreedOffButton, game.PushAgreed,
               [](bool on) { Managers::Game().PushAgreed = on; });
}

void UI_SettingPopup::BindPages() {
    const Settings& settings = Settings::Current();
    const std::pair<Buttons, std::string> pages[] = {
        {Buttons::TermsOfServiceButton, settings.TermsUrl},
        {Buttons::PrivacyPolicyButton, settings.PrivacyUrl},
        {Buttons::CouponButton, settings.CouponUrl},
    };
    // The handlers must own their addresses, as the array ends with this method.
    for (const auto& [button, url] : pages)
        BindEvent(button, [url = url] {
            Managers::Sound().PlayButtonClick();
            Links::Open(url);
        });
}

// Runs at Init and again at each choice in the language popup. The label is the name of the enum
// value, so renaming the value changes what the player reads.
void UI_SettingPopup::LanguageText() {
    GetText(Texts::LanguageValueText).SetText(std::string(EnumName(Managers::Language())));
}

void UI_SettingPopup::OnClickBackgroundButton() {
    ClosePopupUI();
    // With nobody signed in there is no record to update, and the changes stay in the game state.
    if (WebManager* web = WebIfSignedIn())
        web->UserBasicUpdateFromWebServer();
}

void UI_SettingPopup::OnClickLanguageButton() {
    Managers::Sound().PlayButtonClick();
    // ShowPopupUI can return null, and then there is nothing to listen to.
    if (auto* popup = Managers::UI().ShowPopupUI<UI_LanguageSelectPopup>())
        popup->OnLanguageChosen.Subscribe(this, &UI_SettingPopup::LanguageText);
}

void UI_SettingPopup::OnClickDeleteAccountButton() {
    Managers::Sound().PlayButtonClick();
    // Only asks the question; the deletion starts from the Yes button there.
    Managers::UI().ShowPopupUI<UI_DeleteUserPopup>();
}

Task<> UI_SettingPopup::OnClickLogoutButton() {
    Managers::Sound().PlayButtonClick();
    // Nothing more may be done with the account while its last writes finish.
    for (const Buttons button : EnumValues<Buttons>())
        GetButton(button).SetInteractable(false);
    auto signOut = Managers::Web().SignOut();
    // The sign-ins and the save file must stay until this has finished, so the device is cleared
    // only afterwards.
    co_await signOut;
    LeaveDevice();
    // Stored before the scene changes, so it is already set when the title scene loads.
    World::Get<Preferences>().SetInt("ISFIRST", 1);
    Managers::Scene().LoadScene(Define::Scene::TitleScene);
}
