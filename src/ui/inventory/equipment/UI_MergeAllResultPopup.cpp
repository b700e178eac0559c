/*
 * Lists the items that a run of merges made, one cell each, and pops the cells in one after
 * another. SetInfo stores the items, builds the cells and animates them. Later changes of
 * equipment info rebuild the cells from the same stored items, without the animation.
 */
#include "ui/inventory/equipment/UI_MergeAllResultPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "framework/Extension.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "state/GameManager.h"
#include "ui/inventory/equipment/Smithy.h"
#include "ui/inventory/equipment/UI_EquipItem.h"

REGISTER_COMPONENT(UI_MergeAllResultPopup);

namespace {

// Under the lobby's own panels, which a tap on a result opens. Not under another popup, though: that one would stay
// in the way, unable to close before this.
constexpr int ORDER = 0;
constexpr float POP_SECONDS = 0.25f;
constexpr float POP_INTERVAL = 0.04f;

} // namespace

bool UI_MergeAllResultPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindEvent(Buttons::BackgroundButton, &UI_MergeAllResultPopup::OnClickBackgroundButton, Press::Still);
    Managers::Game().EquipInfoChanged.Subscribe(this, &UI_MergeAllResultPopup::Refresh);
    return true;
}

void UI_MergeAllResultPopup::OnShow() {
    UI_Popup::OnShow();
    if (Managers::UI().ShownPopupCount() == 1)
        SetPopupOrder(ORDER);
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

void UI_MergeAllResultPopup::SetInfo(std::vector<EquipmentPtr> items) {
    _items = std::move(items);
    Refresh();
    float delay = 0;
    // Each cell starts at scale zero and waits a little longer than the one before. The delay
    // grows before it is used, so the first cell waits 0.04 s and the thirtieth 1.2 s.
    for (Node* cell : GetObject(Objects::MergeAlIScrollContentObject).Children()) {
        cell->LocalScale = Vec2(0);
        Tween::Scale(*cell, Vec2(1), POP_SECONDS).SetEase(Ease::OutBack).SetDelay(delay += POP_INTERVAL).SetUnscaled();
    }
}

void UI_MergeAllResultPopup::Refresh() {
    Node& list = GetObject(Objects::MergeAlIScrollContentObject);
    Extension::DestroyChilds(list);
    // Ownership is asked again at each rebuild, because `_items` still holds an item after the
    // player has lost it.
    for (const EquipmentPtr& item : _items)
        if (auto* cell = Smithy::IsOwned(item) ? Managers::UI().MakeSubItem<UI_EquipItem>(list) : nullptr)
            cell->SetInfo(item, Define::UI_ItemParentType::EquipInventoryGroup);
}

void UI_MergeAllResultPopup::OnClickBackgroundButton() {
    ClosePopupUI();
    OnClosed.Raise();
}
