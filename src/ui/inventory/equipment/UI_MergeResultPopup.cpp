#include "ui/inventory/equipment/UI_MergeResultPopup.h"

#include "data/EquipmentUIColors.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "ui/inventory/equipment/EquipmentFrame.h"
#include "ui/inventory/equipment/MergeGains.h"
#include "ui/lobby/lobby/UI_LobbyScene.h"

REGISTER_COMPONENT(UI_MergeResultPopup);

namespace {

constexpr float HURRIED_SPEED = 6;

} // namespace

void UI_MergeResultPopup::Open(const MergeSlots& used, const EquipmentPtr& after) {
    if (const auto* lobby = UI_LobbyScene::Find(); lobby && lobby->MergeResultPopupUI()) {
        lobby->MergeResultPopupUI()->SetInfo(used, *after);
        lobby->MergeResultPopupUI()->GetNode().SetActive(true);
    }
}

bool UI_MergeResultPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindEvent(Buttons::BackgroundButton, &UI_MergeResultPopup::OnClickBackgroundButton, Press::Still);
    // The clip's events are named for the sounds that they play.
    Get<Animator>(Objects::ContentObject).OnEvent.Subscribe(this, [](std::string_view sound) {
        Managers::Sound().Play(Define::Sound::Effect, std::string(sound));
    });
    return true;
}

void UI_MergeResultPopup::OnShow() {
    UI_Popup::OnShow();
    Get<Animator>(Objects::ContentObject).Speed = 1;
}

void UI_MergeResultPopup::SetInfo(const MergeSlots& used, const Equipment& after) {
    Get<EquipmentFrame>(Objects::BaseEquipment).Show(*used.Base->EquipmentData);
    Get<EquipmentFrame>(Objects::FirstCostEquipment).Show(*used.Costs[0]->EquipmentData);
    GetObject(Objects::SecondCostEquipment).SetActive(used.Costs[1] != nullptr);
    if (used.Costs[1])
        Get<EquipmentFrame>(Objects::SecondCostEquipment).Show(*used.Costs[1]->EquipmentData);

    const Data::EquipmentData& row = *after.EquipmentData;
    const auto colors = EquipmentUIColors::Of(row.EquipmentGrade);
    Get<EquipmentFrame>(Objects::ResultEquipment).Show(after);
    Get<MergeGains>(Objects::MergeGains).Show(*used.Base->EquipmentData, row);
    GetText(Texts::EquipmentNameValueText).SetTextId(row.NameTextID);
    GetText(Texts::EquipmentGradeValueText).SetTextId(std::string(EnumName(row.EquipmentGrade)));
    GetText(Texts::EquipmentGradeValueText).SetColor(colors.Name);
    for (Node* light : GetObject(Objects::GradeLight).Children())
        light->Get<Image>()->SetColor(colors.Frame);
}

void UI_MergeResultPopup::OnClickBackgroundButton() {
    if (auto& reveal = Get<Animator>(Objects::ContentObject); reveal.IsPlaying()) {
        reveal.Speed = HURRIED_SPEED;
        return;
    }
    Managers::Sound().PlayPopupClose();
    GetNode().SetActive(false);
}
