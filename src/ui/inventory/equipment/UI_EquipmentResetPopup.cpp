/*
 * Previews what an item would give back, then resets or downgrades it through Smithy. SetInfo
 * stores the item, fills what both tabs share and opens the first tab; ShowTab switches the parts
 * that differ. Either button hands Smithy's answer to Finish, which closes the panels and shows
 * the rewards. Nothing is changed until one of those buttons is pressed.
 */
#include "ui/inventory/equipment/UI_EquipmentResetPopup.h"

#include "data/DataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "ui/inventory/equipment/EquipmentFrame.h"
#include "ui/inventory/equipment/UI_EquipmentInfoPopup.h"
#include "ui/lobby/lobby/UI_LobbyScene.h"

REGISTER_COMPONENT(UI_EquipmentResetPopup);

namespace {

std::string LevelCaption(int level) {
    return fmt::format("Lv. {}", level);
}

} // namespace

void UI_EquipmentResetPopup::Open(EquipmentPtr item) {
    if (const auto* lobby = UI_LobbyScene::Find(); lobby && lobby->EquipmentResetPopupUI()) {
        lobby->EquipmentResetPopupUI()->SetInfo(std::move(item));
        lobby->EquipmentResetPopupUI()->GetNode().SetActive(true);
    }
}

bool UI_EquipmentResetPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindImage<Images>();
    BindToggle<Toggles>();
    BindEvent(Buttons::BackgroundButton, &UI_EquipmentResetPopup::OnClickBackgroundButton, Press::Still);
    // The item is read at the moment of the press, so one binding serves every item that SetInfo
    // puts here.
    BindEvent(Buttons::EquipmentResetButton, [this] { Finish(Smithy::Reset(_equipment)); });
    BindEvent(Buttons::EquipmentDowngradeButton, [this] { Finish(Smithy::Downgrade(_equipment)); });
    // The downgrade toggle alone drives the tabs: its value is passed as isDowngrade, so switching
    // it off brings the reset tab back.
    GetToggle(Toggles::DowngradeTapToggle).OnValueChanged.Subscribe(this, &UI_EquipmentResetPopup::ShowTab);
    return true;
}

void UI_EquipmentResetPopup::OnShow() {
    UI_Popup::OnShow();
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

void UI_EquipmentResetPopup::SetInfo(EquipmentPtr item) {
    // Set before the toggles are touched, because a toggle's change can call ShowTab, which reads
    // this item.
    _equipment = std::move(item);
    const Data::EquipmentData& row = *_equipment->EquipmentData;
    // RefundOf works on a copy, so the frame below still shows the item's present level.
    const Equipment::Refund refund = Smithy::RefundOf(*_equipment);
    Get<EquipmentFrame>(Objects::TargetEquipment).Show(row, LevelCaption(_equipment->Level));
    GetText(Texts::ResultGoldCountValueText).SetText(std::to_string(refund.Gold));
    GetText(Texts::ResultMaterialCountValueText).SetText(std::to_string(refund.Items));
    GetImage(Images::ResultMaterialImage).SetSprite(Managers::Data().MaterialDic.At(row.LevelupMaterialID).SpriteName);
    GetObject(Objects::ToggleGroupObject).SetActive(Smithy::HasDowngradeTab(*_equipment));
    GetToggle(Toggles::ResetTapToggle).SetIsOn(true);
    // Called directly as well, since a toggle that already stands right may report no change, and
    // the panel would then keep the previous item's result.
    ShowTab(false);
}

void UI_EquipmentResetPopup::ShowTab(bool isDowngrade) {
    const auto& table = Managers::Data().EquipDataDic;
    const Data::EquipmentData& row = *_equipment->EquipmentData;
    GetObject(Objects::ResetInfoGroupObject).SetActive(!isDowngrade);
    GetObject(Objects::DowngradeGroupObject).SetActive(isDowngrade);
    // Both tabs show the item itself as what remains.
    Get<EquipmentFrame>(Objects::ResultEquipment).Show(row, LevelCaption(1));
    // The stone is shown on the downgrade tab if its row exists, with the number of pieces as its
    // caption: a count of 3 reads "3".
    const Data::EquipmentData* stone = isDowngrade ? table.Find(row.DowngradeMaterialCode) : nullptr;
    GetObject(Objects::DowngradEnchantStone).SetActive(stone != nullptr);
    if (stone)
        Get<EquipmentFrame>(Objects::DowngradEnchantStone).Show(*stone, std::to_string(row.DowngradeMaterialCount));
}

void UI_EquipmentResetPopup::Finish(const Smithy::Returns& returns) {
    // An item whose tables name no downgrade stays as it is.
    if (returns.Counts.empty())
        return;
    GetNode().SetActive(false);
    // The info panel may still hold an item that a downgrade has just removed, so it is closed
    // too. Its Hide redraws the tab before the rewards are shown.
    if (const auto* lobby = UI_LobbyScene::Find(); lobby && lobby->EquipmentInfoPopupUI())
        lobby->EquipmentInfoPopupUI()->Hide();
    UI_LobbyScene::ShowRewards(returns.SpriteNames, returns.Counts);
}

void UI_EquipmentResetPopup::OnClickBackgroundButton() {
    Managers::Sound().PlayPopupClose();
    // Hides this panel alone; the info panel it was opened from is left as it is, since nothing
    // was changed.
    GetNode().SetActive(false);
}
