#include "engine/scene/ComponentRegistry.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/ui/UI_Popup.h"

// The window of the pick-up chest, with a toggle for each slot. That chest is not on sale, so nothing opens it.
class UI_PickupGachaInfoPopup : public UI_Popup {
public:
    bool Init() override {
        if (!UI_Popup::Init())
            return false;
        BindObject<Objects>();
        BindEvent(Objects::BackgroundButton, &UI_Popup::ClosePopupUI, Press::Still);
        for (Node* toggle : GetObject(Objects::PickupEquipmentButtonGroupObject).Children())
            ClickEvent(*toggle, Press::Shrinks).Subscribe(this, [] { Managers::Sound().PlayButtonClick(); });
        return true;
    }

    void OnShow() override { PopupOpenAnimation(GetObject(Objects::ContentObject)); }

private:
    NESTED_ENUM(Objects, ContentObject, BackgroundButton, PickupEquipmentButtonGroupObject);
};

REGISTER_COMPONENT(UI_PickupGachaInfoPopup);
