/*
 * Fills a popup with the picture of an item and the missing amount, and closes it from either of
 * its two buttons.
 */
#include "framework/ui/UI_InsufficientPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(UI_InsufficientPopup);

bool UI_InsufficientPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindImage<Images>();
    BindEvent(Buttons::BackgroundButton, &UI_Popup::ClosePopupUI, Press::Still);
    BindEvent(Buttons::GoNowButton, &UI_Popup::ClosePopupUI);
    return true;
}

void UI_InsufficientPopup::OnShow() {
    UI_Popup::OnShow();
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

// This does not call Init itself, so the binds have to be in place when it runs.
void UI_InsufficientPopup::SetInfo(std::string_view spriteName, int missing) {
    GetImage(Images::InsufficientItemImage).SetSprite(spriteName);
    GetText(Texts::InsufficientCostValueText).SetText(std::to_string(missing));
}
