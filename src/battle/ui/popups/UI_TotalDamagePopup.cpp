/*
 * Rebuilds its rows from the player's activated skills each time it is shown, and closes through
 * its background button.
 */
#include "battle/ui/popups/UI_TotalDamagePopup.h"

#include "battle/creatures/PlayerController.h"
#include "battle/skills/SkillBook.h"
#include "battle/ui/popups/UI_SkillDamageItem.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/Extension.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "state/GameManager.h"

REGISTER_COMPONENT(UI_TotalDamagePopup);

bool UI_TotalDamagePopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindEvent(
        Buttons::BackgroundButton, [this] { ClosePopupUI(); }, Press::Still);
    return true;
}

void UI_TotalDamagePopup::OnShow() {
    UI_Popup::OnShow();
    PopupOpenAnimation(GetObject(Objects::ContentObject));
    // SetInfo dereferences the player unchecked, so it runs only when there is one; otherwise the
    // list stays as it was.
    if (Managers::Game().Player)
        SetInfo();
}

void UI_TotalDamagePopup::SetInfo() {
    Node& list = GetObject(Objects::TotalDamageContentObject);
    // The rows of the last showing go first, or a reopened popup would list its skills twice.
    Extension::DestroyChilds(list);
    for (const SkillBase* skill : Managers::Game().Player->Skills->ActivatedSkills())
        if (auto* row = Managers::UI().MakeSubItem<UI_SkillDamageItem>(list))
            row->SetInfo(*skill);
}
