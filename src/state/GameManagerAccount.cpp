// The account's level, settings, missions, counters and passes.

#include "data/DataManager.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "state/AchievementManager.h"
#include "state/GameManager.h"
#include "state/Saturate.h"

#include <algorithm>

using namespace Define;

namespace {

// Each pair is a daily target and the weekly one that AddMissionProgress advances with it. A daily
// target without a pair counts for itself alone.
constexpr std::pair<MissionTarget, MissionTarget> WEEKLY_TWINS[] = {
    {MissionTarget::StageEnter, MissionTarget::Weekly_StageEnter},
    {MissionTarget::StageClear, MissionTarget::Weekly_StageClear},
    {MissionTarget::EquipmentLevelUp, MissionTarget::Weekly_EquipmentLevelUp},
    {MissionTarget::EquipmentMerge, MissionTarget::Weekly_EquipmentMerge},
    {MissionTarget::GachaOpen, MissionTarget::Weekly_GachaOpen},
    {MissionTarget::OfflineRewardGet, MissionTarget::Weekly_OfflineRewardGet},
    {MissionTarget::MonsterKill, MissionTarget::Weekly_MonsterKill},
    {MissionTarget::EliteMonsterKill, MissionTarget::Weekly_EliteMonsterKill},
    {MissionTarget::BossKill, MissionTarget::Weekly_BossKill},
    {MissionTarget::ADWatchIng, MissionTarget::Weekly_ADWatchIng},
};

// Monsters fall too fast to walk the achievements for each.
constexpr int KILLS_PER_CHECK = 100;

} // namespace

// The total is never reduced by a level-up, so it is compared with the table's running totals, not
// with a cost per level.
void GameManager::AddUserTotalExp(int exp) {
    UserTotalExp += static_cast<float>(exp);
    UserLeveup();
}

void GameManager::UserLeveup() {
    const auto& levels = Managers::Data().LevelDataDic;
    // The row is looked up again on each pass because UserLevel has moved. If level 1 ends at 100
    // and level 2 at 300, a total of 350 passes both: 2 and 3 are queued, and the goal becomes
    // that of level 3.
    for (const auto* row = levels.Find(UserLevel); row; row = levels.Find(UserLevel)) {
        // Set before the test, so that the goal is right also when no level is gained and when the
        // last level is reached.
        UserLevelMaxExp = static_cast<float>(row->TotalExp);
        if (UserTotalExp < UserLevelMaxExp || !levels.Contains(UserLevel + 1))
            break;
        ++UserLevel;
        IsLevelup = true;
        _levelsToAnnounce.push_back(UserLevel);
    }
    // Runs even when no level was gained, because AddUserTotalExp relies on it to save the new
    // experience.
    SaveGame();
}

void GameManager::UpdateLevelGoal() {
    if (const auto* row = Managers::Data().LevelDataDic.Find(UserLevel))
        UserLevelMaxExp = static_cast<float>(row->TotalExp);
}

int GameManager::TakeLevelToAnnounce() {
    if (_levelsToAnnounce.empty())
        return UserLevel;
    const int level = _levelsToAnnounce.front();
    _levelsToAnnounce.pop_front();
    return level;
}

std::shared_ptr<Character> GameManager::CurrentCharacter() const {
    for (const auto& character : Characters)
        if (character->isCurrentCharacter)
            return character;
    return nullptr;
}

void GameManager::SetBGMOn(bool on) {
    // The exchange stores the new value and returns the old one. Setting the same value again
    // returns here, so music that is playing does not start over.
    if (std::exchange(GameData::BGMOn, on) == on)
        return;
    const bool isInBattle = World::Get<SceneLoader>().ActiveScene() == EnumName(Scene::GameScene);
    if (on)
        Managers::Sound().Play(Sound::Bgm, isInBattle ? "Bgm_Game" : "Bgm_Lobby");
    else
        Managers::Sound().Stop(Sound::Bgm);
}

void GameManager::UpdateMailSummary(int totalCount, int unclaimedCount) {
    _mailTotalCount = ToCount(totalCount);
    _mailUnclaimedCount = ToCount(unclaimedCount);
}

void GameManager::ForgetMailDueDate(WallTime dueDate) {
    // Erases a single entry, since several mails may share a due date and the others still have to
    // count.
    if (const auto found = std::ranges::find(_mailDueDates, dueDate); found != _mailDueDates.end())
        _mailDueDates.erase(found);
}

bool GameManager::HasClaimableMail(WallTime now) const {
    // The count alone is not enough, as it may still include expired mails. A mail due exactly now
    // no longer counts as claimable.
    return _mailUnclaimedCount > 0 && std::ranges::any_of(_mailDueDates, [now](WallTime due) { return due > now; });
}

void GameManager::AddMissionProgress(MissionTarget dailyTarget, int amount) {
    AdvanceMission(dailyTarget, amount);
    for (const auto& [daily, weekly] : WEEKLY_TWINS)
        if (daily == dailyTarget)
            AdvanceMission(weekly, amount);
}

void GameManager::AdvanceMission(MissionTarget target, int amount) {
    // A target that the account has no mission for is skipped, so callers need not check first.
    if (MissionInfo* mission = DicMission.Find(target))
        mission->Progress = AddCount(mission->Progress, amount);
}

void GameManager::AddLifetimeCount(MissionTarget target) {
    int* counter = LifetimeCounter(target);
    if (!counter)
        return;
    *counter = AddCount(*counter, 1);
    // Kills are checked at 100, 200 and so on, so an achievement reached at 150 kills waits for
    // the check at 200. The other targets are checked at every count. The counter is raised first,
    // so that the check runs with the new value in place.
    if (target != MissionTarget::MonsterKill || *counter % KILLS_PER_CHECK == 0)
        Managers::Achievement().Check(target);
}

// The pointer leads into the live state, so writing through it changes what the next save holds.
int* GameManager::LifetimeCounter(MissionTarget target) {
    switch (target) {
    case MissionTarget::CommonGachaOpen: return &CommonGachaOpenCount;
    case MissionTarget::AdvancedGachaOpen: return &AdvancedGachaOpenCount;
    case MissionTarget::OfflineRewardGet: return &OfflineRewardCount;
    case MissionTarget::FastOfflineRewardGet: return &FastRewardCount;
    case MissionTarget::MonsterKill: return &TotalMonsterKillCount;
    case MissionTarget::EliteMonsterKill: return &TotalEliteKillCount;
    case MissionTarget::BossKill: return &TotalBossKillCount;
    default: return nullptr;
    }
}

void GameManager::AddSeasonPassLevelupCheck() {
    const auto& levels = Managers::Data().SeasonPassDataDic;
    const int before = SeasonPassLevel;
    // The held pass items are compared but not spent, so PassItemValue works as a running total.
    // With values of 10 for level 1 and 20 for level 2, holding 25 items raises level 1 to 3,
    // provided that level 3 has a row.
    while (const auto* row = levels.Find(SeasonPassLevel)) {
        if (ItemCount(ID_SEASONPASS) < row->PassItemValue || !levels.Contains(SeasonPassLevel + 1))
            break;
        ++SeasonPassLevel;
    }
    SaveGame();
    // Raised once however many levels were gained, and after the save, so that listeners find the
    // final level.
    if (SeasonPassLevel != before)
        OnSeasonPassLevelRaised.Raise();
}

void GameManager::UpdateSeasonPass(const SeasonPassClearInfo& info) {
    // Or-ing means that a record can unlock a track but never lock it again. The flags are set
    // before the level check because that check saves them.
    SeasonRarePass |= info.RareItemClaim;
    SeasonEpicPass |= info.EpicItemClaim;
    AddSeasonPassLevelupCheck();
    OnSeasonPassUpdated.Raise();
}

// Unlike the season's update, this one does not save.
void GameManager::UpdateAccountPass(const AccountPassClearInfo& info) {
    AccountRarePass |= info.RareItemClaim;
    AccountEpicPass |= info.EpicItemClaim;
    OnAccountPassUpdated.Raise();
}

// Changes no state: it raises each pass's event again when one of that pass's tracks is already
// unlocked.
void GameManager::RefreshPassState() {
    if (SeasonRarePass || SeasonEpicPass)
        OnSeasonPassUpdated.Raise();
    if (AccountRarePass || AccountEpicPass)
        OnAccountPassUpdated.Raise();
}
