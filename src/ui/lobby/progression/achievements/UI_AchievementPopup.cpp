/*
 * Fills the list once, in Init, with a row for each step the achievement manager reports as
 * proceeding; OnShow only adds the opening animation. Afterwards a row changes through its own
 * claims, as nothing here rebuilds the list.
 */
#include "ui/lobby/progression/achievements/UI_AchievementPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "state/AchievementManager.h"
#include "ui/lobby/progression/achievements/UI_AchievementItem.h"

REGISTER_COMPONENT(UI_AchievementPopup);

bool UI_AchievementPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindEvent(Objects::BackgroundButton, &UI_Popup::ClosePopupUI, Press::Still);

    const auto steps = Managers::Achievement().GetProceedingAchievment();
    for (const Data::AchievementData* step : steps)
        if (auto* row = Managers::UI().MakeSubItem<UI_AchievementItem>(GetObject(Objects::AchievementScrollObject)))
            row->SetInfo(*step);
    // Follows the steps found, not the rows made from them.
    GetObject(Objects::EmptyObject).SetActive(steps.empty());
    return true;
}

void UI_AchievementPopup::OnShow() {
    UI_Popup::OnShow();
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}
