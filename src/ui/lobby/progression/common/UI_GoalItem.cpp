/*
 * Draws a goal row and leaves the claim to the derived class. The button handler plays the click
 * and calls OnClickGetButton, while Show fills in the reward, the progress and the parts that
 * belong to the claim state.
 */
#include "ui/lobby/progression/common/UI_GoalItem.h"

#include "data/DataManager.h"
#include "data/EquipmentUIColors.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"

bool UI_GoalItem::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindText<Texts>();
    BindImage<Images>();
    BindEvent(Objects::GetButton, [this] {
        Managers::Sound().PlayButtonClick();
        OnClickGetButton();
    });
    return true;
}

void UI_GoalItem::Show(const Data::Goal& goal, int progress, ClaimState state) {
    const Data::MaterialData& reward = Managers::Data().MaterialDic.At(goal.ClearRewardItmeId);
    // Undoes whatever scale the node was left with.
    GetNode().LocalScale = Vec2(1);
    GetImage(Images::RewardItmeIconImage).SetSprite(reward.SpriteName);
    GetImage(Images::RewardFrameImage).SetColor(EquipmentUIColors::Of(reward.MaterialGrade).Frame);
    GetText(Texts::RewardItemValueText).SetText(std::to_string(goal.RewardValue));
    GetText(Texts::NameValueText).SetTextId(goal.DescriptionTextID);
    GetText(Texts::ProgressValueText).SetText(fmt::format("{}/{}", progress, goal.MissionTargetValue));
    // Both sides become floats first, so 3 of 10 gives 0.3 and not 0. A target of 0 counts as 1,
    // which avoids dividing by zero.
    Get<Slider>(Objects::ProgressSliderObject)
        .SetValue(static_cast<float>(progress) / static_cast<float>(std::max(goal.MissionTargetValue, 1)));

    GetObject(Objects::ProgressText).SetActive(state == ClaimState::Ahead);
    // The button is active only in the ready state, alongside its marker.
    for (Objects object : {Objects::GetButton, Objects::ReadyObject})
        GetObject(object).SetActive(state == ClaimState::Ready);
    for (Objects object : {Objects::CompleteText, Objects::DoneObject})
        GetObject(object).SetActive(state == ClaimState::Claimed);
}
