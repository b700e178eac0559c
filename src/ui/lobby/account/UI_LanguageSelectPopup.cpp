/*
 * Offers one toggle for each language, with the current one turned on, and switches the game's
 * language at the tap. The confirm button and the background only close the popup, because the
 * choice has been made by then.
 */
#include "ui/lobby/account/UI_LanguageSelectPopup.h"

#include "data/Define.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Toggle.h"
#include "framework/Managers.h"

REGISTER_COMPONENT(UI_LanguageSelectPopup);

bool UI_LanguageSelectPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindToggle<Toggles>();
    BindEvent(Buttons::ConfirmButton, &UI_Popup::ClosePopupUI);
    BindEvent(Buttons::BackgroundButton, &UI_Popup::ClosePopupUI, Press::Still);
    for (const Toggles toggle : EnumValues<Toggles>()) {
        // The cast relies on both enums having the same order; a toggle out of place would
        // silently choose another language.
        const auto language = static_cast<Define::ELanguage>(toggle);
        GetToggle(toggle).SetIsOn(language == Managers::Language());
        BindEvent(toggle, [this, language] {
            // Set before the event, so that listeners read the new language.
            Managers::SetLanguage(language);
            OnLanguageChosen.Raise();
        });
    }
    return true;
}

void UI_LanguageSelectPopup::OnShow() {
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}
