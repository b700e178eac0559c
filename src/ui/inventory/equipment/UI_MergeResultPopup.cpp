/*
 * Presents the ingredients and the outcome of one merge on the lobby's own panel, which is hidden
 * and reused. Open fills it through SetInfo before activating it, so that OnShow finds a result to
 * sound for. Closing it hands control back to the caller through the stored action.
 */
#include "ui/inventory/equipment/UI_MergeResultPopup.h"

#include "data/EquipmentUIColors.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "ui/inventory/equipment/EquipmentFrame.h"
#include "ui/inventory/equipment/MergeGains.h"
#include "ui/lobby/lobby/UI_LobbyScene.h"

REGISTER_COMPONENT(UI_MergeResultPopup);

// On false the action has been neither stored nor run, so the caller must do that work itself.
// `after` is dereferenced and must not be null.
bool UI_MergeResultPopup::Open(const MergeSlots& used, const EquipmentPtr& after, std::function<void()> closeAction) {
    const auto* lobby = UI_LobbyScene::Find();
    if (!lobby || !lobby->MergeResultPopupUI())
        return false;
    lobby->MergeResultPopupUI()->SetInfo(used, *after, std::move(closeAction));
    lobby->MergeResultPopupUI()->GetNode().SetActive(true);
    return true;
}

bool UI_MergeResultPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindEvent(Buttons::BackgroundButton, &UI_MergeResultPopup::OnClickBackgroundButton, Press::Still);
    return true;
}

void UI_MergeResultPopup::OnShow() {
    UI_Popup::OnShow();
    // Made with the lobby and hidden at once, it has nothing to sound for before its first merge.
    if (_hasResult)
        Managers::Sound().Play(Define::Sound::Effect, "Result_CommonMerge");
}

void UI_MergeResultPopup::SetInfo(const MergeSlots& used, const Equipment& after, std::function<void()> closeAction) {
    _closeAction = std::move(closeAction);
    _hasResult = true;
    // The base and the first cost are read without a test, so the slots must hold both. The second
    // is optional, and its frame is switched each time because the panel still shows the merge
    // before.
    Get<EquipmentFrame>(Objects::BaseEquipment).Show(*used.Base->EquipmentData);
    Get<EquipmentFrame>(Objects::FirstCostEquipment).Show(*used.Costs[0]->EquipmentData);
    GetObject(Objects::SecondCostEquipment).SetActive(used.Costs[1] != nullptr);
    if (used.Costs[1])
        Get<EquipmentFrame>(Objects::SecondCostEquipment).Show(*used.Costs[1]->EquipmentData);

    const Data::EquipmentData& row = *after.EquipmentData;
    const auto colors = EquipmentUIColors::Of(row.EquipmentGrade);
    Get<EquipmentFrame>(Objects::ResultEquipment).Show(after);
    auto& gains = Get<MergeGains>(Objects::MergeGains);
    gains.Show(*used.Base->EquipmentData, row, *used.Base->EquipmentData);
    gains.ShowNewSkill(row);
    GetText(Texts::EquipmentNameValueText).SetTextId(row.NameTextID);
    // The enumerator's own name serves as the text id, so renaming a grade also changes which text
    // is looked up.
    GetText(Texts::EquipmentGradeValueText).SetTextId(std::string(EnumName(row.EquipmentGrade)));
    GetText(Texts::EquipmentGradeValueText).SetColor(colors.Name);
    for (Node* light : GetObject(Objects::GradeLight).Children())
        light->Get<Image>()->SetColor(colors.Frame);
}

void UI_MergeResultPopup::OnClickBackgroundButton() {
    Managers::Sound().PlayPopupClose();
    // The member is emptied before the call, so a second tap finds no action to run, and an action
    // that stores a new one does not lose it.
    if (const auto action = std::exchange(_closeAction, nullptr))
        action();
    GetNode().SetActive(false);
}
