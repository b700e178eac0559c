#include "ui/inventory/shop/UI_GachaEquipmentInfoPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/inventory/equipment/EquipmentDetails.h"

REGISTER_COMPONENT(UI_GachaEquipmentInfoPopup);

bool UI_GachaEquipmentInfoPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindEvent(Objects::BackgroundButton, &UI_Popup::ClosePopupUI, Press::Still);
    return true;
}

void UI_GachaEquipmentInfoPopup::SetInfo(const Equipment& equipment) {
    Get<EquipmentDetails>(Objects::EquipmentDetails).Show(equipment);
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}
