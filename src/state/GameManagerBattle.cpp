// Stage progress, and what the parts of a running battle share.

#include "data/DataManager.h"
#include "data/Util.h"
#include "state/AchievementManager.h"
#include "state/GameManager.h"
#include "state/GameRewardCount.h"
#include "state/Saturate.h"
#include "state/SignedIn.h"

using namespace Define;

namespace {

// Keeps the index within the array: of 10 waves, index 12 gives the one at 9 and index -1 the one
// at 0.
const Data::WaveData& WaveAt(const Data::StageBase& stage, int index) {
    const int last = static_cast<int>(stage.WaveArray.size()) - 1;
    return stage.WaveArray.at(std::max(0, std::min(index, last)));
}

int HighestCleared(const OrderedMap<int, StageClearInfo>& records, bool mainOnly) {
    int highest = 0;
    // The records are compared by their own StageIndex, not by the map's key, and one that is not
    // cleared is passed over.
    for (const auto& [index, record] : records)
        if (record.isClear && (!mainOnly || record.StageType == StageType::Main))
            highest = std::max(highest, record.StageIndex);
    return highest;
}

// The range test depends on the order of the SupportSkillName entries: whatever stands between
// Shuriken and PhotonStrike counts as made for one weapon.
bool IsForOneWeapon(const Data::SupportSkillData& skill) {
    const SupportSkillName name = skill.SupportSkillName;
    return skill.SupportSkillType == SupportSkillType::Special &&
           (name == SupportSkillName::EgoSword ||
            (name >= SupportSkillName::Shuriken && name <= SupportSkillName::PhotonStrike));
}

} // namespace

const Data::WaveData& GameManager::CurrentWaveData() const {
    return WaveAt(CurrentStage, ContinueInfo.WaveIndex);
}

const Data::StageBase& GameManager::BattleStage() const {
    if (StageBattleType == StageType::ChallengeMain)
        return CurrentStageChallengeMain;
    if (StageBattleType == StageType::CahallageSuper)
        return CurrentStageChallengeSuper;
    return CurrentStage;
}

// Gives a reference, so that the battle can advance the wave in place. The cases must match those
// of BattleStage, because BattleWaveData uses this index on that stage's waves.
int& GameManager::BattleWaveIndex() {
    if (StageBattleType == StageType::ChallengeMain)
        return ContinueChallengeMainInfo.WaveIndex;
    if (StageBattleType == StageType::CahallageSuper)
        return ContinueChallengeSuperInfo.WaveIndex;
    return ContinueInfo.WaveIndex;
}

const Data::WaveData& GameManager::BattleWaveData() {
    return WaveAt(BattleStage(), BattleWaveIndex());
}

int GameManager::GetMaxStageClearIndex() const {
    return HighestCleared(DicStageClearInfo, true);
}

int GameManager::GetMaxStageClear() const {
    return HighestCleared(DicStageClearInfo, false);
}

Task<> GameManager::SetNextStage() {
    // Within the class the plain name GameRewardCount means this counter, so the call to Store
    // needs the leading colons.
    GameRewardCount = AddCount(GameRewardCount, 1);
    ::GameRewardCount::Store();
    if (StageBattleType == StageType::Main) {
        // The row is copied into the state. After the last stage there is no next row, and
        // CurrentStage stays as it is.
        if (const auto* next = Managers::Data().StageDic.Find(AddCount(CurrentStage.StageIndex, 1)))
            CurrentStage = *next;
        // This also saves the game, with the new current stage and the raised reward count in it.
        AddUserTotalExp(CurrentStage.ClearReward_Exp);
        Managers::Achievement().Check(MissionTarget::StageClear);
    }

    WebManager* web = WebIfSignedIn();
    if (!web)
        co_return;
    // These two calls are not awaited. The two after them are, one after the other, so the account
    // update is not requested until the stage update has ended.
    web->StageSaveFromWebServer();
    web->StageSuperSaveFromWebServer();
    auto stageUpdate = web->CurrentStageUpdateFromWebServerDB();
    co_await stageUpdate;
    auto accountUpdate = web->UserBasicUpdateFromWebServer();
    co_await accountUpdate;
}

void GameManager::ClearContinueData() {
    // Has to come before ClearRun, whose save raises OnSnapshot: a player still subscribed would
    // copy its skills back into the ended run.
    OnSnapshot.Clear();
    ClearRun(ContinueInfo);
}

void GameManager::ClearContinueChallengeMainData() {
    ClearRun(ContinueChallengeMainInfo);
}

void GameManager::ClearContinueChallengeSuperData() {
    ClearRun(ContinueChallengeSuperInfo);
}

void GameManager::ClearRun(ContinueData& run) {
    // The soul shop's list is kept in ContinueInfo for every kind of battle, so it is emptied
    // there whichever run ends.
    ContinueInfo.SoulShopList.clear();
    run.Clear();
    run.WaveIndex = 0;
    SaveGame();
}

void GameManager::SetMoveDir(Vec2 direction) {
    // Stored before the event, so that a listener that calls MoveDir sees the new direction.
    _moveDir = direction;
    OnMoveDirChanged.Raise(direction);
}

void GameManager::GameOver() {
    IsGameEnd = true;
    OnGameOver.Raise();
}

std::optional<GemInfo> GameManager::GetGemInfo() const {
    const Data::WaveData& wave = CurrentWaveData();
    // The order must follow GemType from Small on, since the drawn index is used as an offset:
    // index 0 gives Small and index 2 the type two places after it. No index means no gem.
    const std::array rates{wave.SmallGemDropRate, wave.GreenGemDropRate, wave.BlueGemDropRate, wave.YellowGemDropRate};
    const auto gem = Util::DrawIndex(rates);
    return gem ? std::optional(GemInfo(EnumAt(GemInfo::GemType::Small, *gem))) : std::nullopt;
}

bool GameManager::CheckRecommendationCondition(const Data::SupportSkillData& skill) const {
    const auto& offers = ContinueInfo.SoulShopList;
    const auto isSame = [&](const SupportOffer& offer) { return offer->DataId == skill.DataId; };
    if (skill.IsLocked || std::any_of(offers.begin(), offers.end(), isSame))
        return false;
    const EquipmentPtr weapon = Equipped(EquipmentType::Weapon);
    // A skill for general use passes here, and so does any skill when no weapon with a row is worn
    // to compare it with.
    if (!IsForOneWeapon(skill) || !weapon || !weapon->EquipmentData)
        return true;
    // Compared by name, so a support skill and the weapon skill it belongs to must be spelled
    // alike in their enums.
    return EnumName(skill.SupportSkillName) == EnumName(Util::GetSkillTypeFromInt(weapon->EquipmentData->BasicSkill));
}
