#include "ui/lobby/progression/achievements/UI_AchievementItem.h"

#include "data/DataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/Managers.h"
#include "state/AchievementManager.h"
#include "ui/lobby/lobby/UI_LobbyScene.h"
#include "ui/lobby/progression/achievements/Achievements.h"

REGISTER_COMPONENT(UI_AchievementItem);

void UI_AchievementItem::SetInfo(const Data::AchievementData& step) {
    _achievementData = &step;
    // The account's copy of the row may name a text that an update has since replaced.
    Data::Goal goal = step;
    if (const auto* row = Managers::Data().AchievementDataDic.Find(step.AchievementID))
        goal.DescriptionTextID = row->DescriptionTextID;
    Show(goal, Managers::Achievement().GetProgressValue(step.MissionTarget), Achievements::StateOf(step));
}

void UI_AchievementItem::OnClickGetButton() {
    if (!_achievementData)
        return;
    const Data::AchievementData& step = *_achievementData;
    if (Achievements::ClaimStep(step)) {
        // The row moves on to the chain's next step; after the last one it keeps its look and holds no step.
        _achievementData = Managers::Achievement().GetNextAchievment(step.AchievementID);
        if (_achievementData)
            SetInfo(*_achievementData);
    }
    UI_LobbyScene::RefreshBattleTab();
}
