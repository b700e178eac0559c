/*
 * Holds the OK button back until both required consents are on, then records the answers. Each
 * toggle change runs Refresh, and OnClickOKButton writes the flags to GameManager, marks the
 * device in Preferences and hides the node.
 */
#include "ui/lobby/title/UI_TermsPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/widgets/Toggle.h"
#include "framework/Managers.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "state/GameManager.h"
#include "ui/lobby/account/Links.h"

REGISTER_COMPONENT(UI_TermsPopup);

namespace {

constexpr std::string_view ACCEPTED_KEY = "ISTEAMSOFUSE";

} // namespace

bool UI_TermsPopup::WasAccepted() {
    // Only the key's presence counts, so the 0 that OnClickOKButton stores still means accepted.
    return World::Get<Preferences>().HasKey(ACCEPTED_KEY);
}

bool UI_TermsPopup::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindToggle<Toggles>();
    BindEvent(Buttons::OKButton, &UI_TermsPopup::OnClickOKButton);
    BindEvent(Buttons::ConsentToGameServicesButton, [] { Links::Open(Settings::Current().TermsUrl); });
    BindEvent(Buttons::ConsentToCollectionofPersonalInfomationButton,
              [] { Links::Open(Settings::Current().PrivacyUrl); });
    for (Toggles toggle : EnumValues<Toggles>())
        GetToggle(toggle).OnValueChanged.Subscribe(this, [this](bool) { Refresh(); });
    // No toggle has changed yet, so the button's first state has to be set here.
    Refresh();
    return true;
}

void UI_TermsPopup::OnShow() {
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

void UI_TermsPopup::Refresh() {
    GetButton(Buttons::OKButton)
        .SetInteractable(GetToggle(Toggles::ConsentToGameServicesToggle).IsOn() &&
                         GetToggle(Toggles::ConsentToCollectionofPersonalInfomationToggle).IsOn());
}

void UI_TermsPopup::OnClickOKButton() {
    GameManager& game = Managers::Game();
    // Set without reading the toggles, because Refresh makes the button pressable only with both
    // on; the advertising consent is optional and is read.
    game.TermsAgreed = true;
    game.PrivacyAgreed = true;
    game.PushAgreed = GetToggle(Toggles::ConsentToReciveAdvertisingToggle).IsOn();
    World::Get<Preferences>().SetInt(ACCEPTED_KEY, 0);
    GetNode().SetActive(false);
}
