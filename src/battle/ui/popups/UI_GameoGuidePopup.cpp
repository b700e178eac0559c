#include "battle/ui/popups/UI_GameoGuidePopup.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(UI_GameoGuidePopup);

bool UI_GameoGuidePopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindButton<Buttons>();
    BindEvent(Buttons::CloseButton, [this] { ClosePopupUI(); });
    BindEvent(
        Buttons::BackgroundButton, [this] { ClosePopupUI(); }, Press::Still);
    return true;
}
