#include "ui/inventory/shop/UI_GachaEquipmentInfoPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "state/Equipment.h"
#include "ui/inventory/equipment/EquipmentDetails.h"
#include "ui/inventory/equipment/UI_EquipmentPopup.h"

REGISTER_COMPONENT(UI_GachaEquipmentInfoPopup);

bool UI_GachaEquipmentInfoPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindEvent(
        Objects::BackgroundButton,
        [this] {
            Managers::Sound().PlayPopupClose();
            ClosePopupUI();
            // The drawn item may be worn or levelled from the tab beneath.
            UI_EquipmentPopup::RefreshTab();
        },
        Press::Still);
    return true;
}

void UI_GachaEquipmentInfoPopup::SetInfo(const Equipment& equipment) {
    auto& details = Get<EquipmentDetails>(Objects::EquipmentDetails);
    details.Show(equipment);
    // A chest gives the four lowest grades only, which this window names in the same words in every language.
    details.HideMythicSkill();
    using enum Define::EquipmentGrade;
    constexpr std::pair<Define::EquipmentGrade, const char*> GRADE_NAMES[] = {
        {Common, "일반"}, {Uncommon, "고급"}, {Rare, "희귀"}, {Epic, "에픽"}};
    for (const auto& [grade, name] : GRADE_NAMES)
        if (equipment.EquipmentData->EquipmentGrade == grade)
            details.ShowGradeName(name);
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}
