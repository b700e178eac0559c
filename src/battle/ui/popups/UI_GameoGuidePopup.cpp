#include "battle/ui/popups/UI_GameoGuidePopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"

REGISTER_COMPONENT(UI_GameoGuidePopup);

bool UI_GameoGuidePopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindButton<Buttons>();
    // Its own close sound comes before the one that every popup makes as it closes.
    BindEvent(Buttons::CloseButton, [this] {
        Managers::Sound().PlayPopupClose();
        ClosePopupUI();
    });
    return true;
}
