/*
 * Gives each popup a canvas through UIManager, stacked by default or at a fixed order counted from
 * SortOrder::POPUPS, and closes it there too.
 */
#include "framework/ui/UI_Popup.h"

#include "framework/Managers.h"
#include "framework/ui/SortOrder.h"
#include "framework/ui/UIManager.h"

bool UI_Popup::Init() {
    if (!UI_Base::Init())
        return false;
    Managers::UI().SetCanvas(GetNode(), true);
    return true;
}

void UI_Popup::ClosePopupUI() {
    Managers::UI().ClosePopupUI(this);
}

void UI_Popup::SetPopupOrder(int order) {
    Managers::UI().SetCanvas(GetNode(), false, SortOrder::POPUPS + order);
}
