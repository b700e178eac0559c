/*
 * Shows a message on a canvas at SortOrder::TOAST and animates its background each time it is
 * shown.
 */
#include "framework/ui/UI_Toast.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/ui/SortOrder.h"
#include "framework/ui/UIManager.h"

REGISTER_COMPONENT(UI_Toast);

bool UI_Toast::Init() {
    if (!UI_Base::Init())
        return false;
    Managers::UI().SetCanvas(GetNode(), false, SortOrder::TOAST);
    BindImage<Images>();
    BindText<Texts>();
    return true;
}

void UI_Toast::OnShow() {
    UI_Base::OnShow();
    // The background is bound as an image and not as an object, so its node is reached through the
    // Images name.
    PopupOpenAnimation(GetObject(Images::BackgroundImage));
}

void UI_Toast::SetInfo(const std::string& message) {
    GetText(Texts::ToastMessageValueText).SetPlainText(message);
}
