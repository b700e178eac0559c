/*
 * Turns the counters of the game state into completed and claimed achievement rows. Check and
 * CompleteAchievement both go through Complete, which marks a row once, raises the event, and then
 * sends the row or notes its id in _unsent until SendUnsent finds a token held. Complete leaves
 * saving to its callers, so several rows cost one save. The rows themselves live in the game state
 * and are looked up there each time.
 */
#include "state/AchievementManager.h"

#include "data/DataManager.h"
#include "state/GameManager.h"
#include "state/Saturate.h"
#include "state/SignedIn.h"
#include "state/TimeManager.h"

#include <algorithm>

using Define::MissionTarget;

namespace {

Data::AchievementData* FindRow(int dataId) {
    for (auto& row : Managers::Game().Achievements)
        if (row.AchievementID == dataId)
            return &row;
    return nullptr;
}

} // namespace

void AchievementManager::Init() {
    // Ids noted for the previous game would otherwise be found among the new rows and sent for
    // them.
    _unsent.clear();
    Managers::Game().Achievements = TableRows();
}

std::vector<Data::AchievementData> AchievementManager::TableRows() {
    std::vector<Data::AchievementData> rows;
    for (const auto& [id, row] : Managers::Data().AchievementDataDic)
        rows.push_back(row);
    return rows;
}

// One call can complete several steps: with goals of 10, 50 and 100 and a progress of 60, the
// first two are completed, followed by a single save.
void AchievementManager::Check(MissionTarget target) {
    const int progress = GetProgressValue(target);
    bool hasCompletedAny = false;
    for (auto& row : Managers::Game().Achievements)
        if (row.MissionTarget == target && progress >= row.MissionTargetValue)
            hasCompletedAny |= Complete(row);
    if (hasCompletedAny)
        Managers::Game().SaveGame();
}

void AchievementManager::CompleteAchievement(int dataId) {
    // An unknown id, or a row that is complete already, changes nothing and does not save.
    if (auto* row = FindRow(dataId); row && Complete(*row))
        Managers::Game().SaveGame();
}

// The completion goes to the server at once, or as soon as a token is held. A sign-in works the rows out again only
// from where the counters stand, and the login days start again at 1 after the 34th: a row completed but not yet
// claimed would be lost then.
bool AchievementManager::Complete(Data::AchievementData& row) {
    // Sets the flag and tests its old value at once, so a row raises the event and is sent from
    // here only the first time.
    if (std::exchange(row.IsCompleted, true))
        return false;
    OnAchievementCompleted.Raise(row);
    if (WebManager* web = WebIfSignedIn())
        web->AchievementUpdateFromWebServerDB(row);
    else
        _unsent.push_back(row.AchievementID);
    return true;
}

void AchievementManager::SendUnsent() {
    WebManager* web = WebIfSignedIn();
    if (!web)
        return;
    // The list is emptied before anything is sent, so an id added meanwhile goes to the new list
    // and does not disturb this loop. Ids are kept instead of pointers because the rows may have
    // been replaced since; one that is no longer found is skipped.
    for (const int id : std::exchange(_unsent, {}))
        if (const auto* row = FindRow(id))
            web->AchievementUpdateFromWebServerDB(*row);
}

int AchievementManager::GetProgressValue(MissionTarget missionTarget) const {
    GameManager& game = Managers::Game();
    // A lifetime counter takes precedence; the switch serves the targets that have none.
    if (const int* counter = game.LifetimeCounter(missionTarget))
        return *counter;
    switch (missionTarget) {
    case MissionTarget::StageClear: return game.GetMaxStageClearIndex();
    case MissionTarget::Login: return Managers::Time().AttendanceDay();
    case MissionTarget::StageEnter:
    case MissionTarget::EquipmentLevelUp:
    case MissionTarget::EquipmentMerge:
    case MissionTarget::GachaOpen:
    case MissionTarget::ADWatchIng: {
        // These targets are counted by their mission, and a mission that is absent counts as 0.
        const auto* mission = game.DicMission.Find(missionTarget);
        return mission ? mission->Progress : 0;
    }
    default: return 0;
    }
}

std::vector<Data::AchievementData*> AchievementManager::GetProceedingAchievment() {
    std::vector<Data::AchievementData*> shown;
    auto& rows = Managers::Game().Achievements;
    // The result follows the order of the enum, and a chain the order of its rows. A target
    // without rows is left out.
    for (const MissionTarget target : EnumValues<MissionTarget>()) {
        std::vector<Data::AchievementData*> chain;
        for (auto& row : rows)
            if (row.MissionTarget == target)
                chain.push_back(&row);
        if (chain.empty())
            continue;
        const auto first = [&](auto&& isShown) {
            const auto found = std::ranges::find_if(chain, isShown);
            return found == chain.end() ? nullptr : *found;
        };
        // A step is reached by its counter, as the screen's rows are, so a reward already won is never hidden
        // behind the goal after it.
        const int progress = GetProgressValue(target);
        Data::AchievementData* step =
            first([&](const auto* row) { return !row->IsRewarded && progress >= row->MissionTargetValue; });
        // With goals of 10, 50 and 100, the first claimed and a progress of 60, the step above is
        // 50. Once that is claimed too, nothing is waiting and this picks 100. When all are
        // claimed, the last row stands for the chain.
        if (!step)
            step = first([](const auto* row) { return !row->IsRewarded; });
        shown.push_back(step ? step : chain.back());
    }
    return shown;
}

Data::AchievementData* AchievementManager::GetNextAchievment(int dataId) {
    // The next step is found by its id alone: after row 7 comes row 8.
    auto* next = FindRow(AddCount(dataId, 1));
    return next && !next->IsRewarded ? next : nullptr;
}

void AchievementManager::RewardedAchievement(int dataId) {
    auto* row = FindRow(dataId);
    if (!row) {
        Log::Warning("There is no achievement with the id {}", dataId);
        return;
    }
    // Claiming again neither changes nor saves the row, but still sends it.
    if (!row->IsRewarded) {
        // The screen goes by the counter, so a claim can come before Check has marked the row.
        // Both flags are set to keep a claimed row from being incomplete.
        row->IsCompleted = row->IsRewarded = true;
        Managers::Game().SaveGame();
    }
    if (WebManager* web = WebIfSignedIn())
        web->AchievementUpdateFromWebServerDB(*row);
}
