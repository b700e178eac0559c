/*
 * Shows one reward with its state, and reports a tap only while that reward is ready. The owner
 * calls Show with the state and listens to OnClaim; the cell pays nothing and does not change its
 * own state, so the owner must call Show again after a claim.
 */
#include "ui/lobby/progression/common/UI_ClaimCell.h"

#include "data/DataManager.h"
#include "data/EquipmentUIColors.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"

REGISTER_COMPONENT(UI_ClaimCell);

bool UI_ClaimCell::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindText<Texts>();
    BindImage<Images>();
    ClickEvent(GetNode(), Press::Shrinks).Subscribe(this, &UI_ClaimCell::OnClick);
    return true;
}

void UI_ClaimCell::Show(int materialId, int count, std::string caption, ClaimState state) {
    const Data::MaterialData& material = Managers::Data().MaterialDic.At(materialId);
    _state = state;
    GetImage(Images::RewardItemBackgroundImage).SetColor(EquipmentUIColors::Of(material.MaterialGrade).Frame);
    GetImage(Images::RewardItemImage).SetSprite(material.SpriteName);
    GetText(Texts::RewardItemCountValueText).SetText(std::to_string(count));
    GetText(Texts::CaptionText).SetText(std::move(caption));
    // Exactly one of these three overlays is on for a given state.
    GetObject(Objects::ClearRewardFalseObject).SetActive(state == ClaimState::Ahead);
    GetObject(Objects::ClearOutlineObject).SetActive(state == ClaimState::Ready);
    GetObject(Objects::ClearRewardCompleteObject).SetActive(state == ClaimState::Claimed);
}

void UI_ClaimCell::OnClick() {
    // Tests the state last shown, which starts as Ahead, so a tap before the first Show raises
    // nothing.
    if (_state != ClaimState::Ready)
        return;
    Managers::Sound().PlayButtonClick();
    OnClaim.Raise();
}
