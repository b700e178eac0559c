#include "ui/inventory/shop/UI_GachaEquipmentInfoPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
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
    Get<EquipmentDetails>(Objects::EquipmentDetails).Show(equipment);
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}
