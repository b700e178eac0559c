#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/core/WallClock.h"
#include "state/GameData.h"
#include "state/GemInfo.h"

#include <deque>

class CameraController;
class Map;
class PlayerController;

struct EquipmentBonus {
    int Hp = 0;
    int Attack = 0;
};

// The owner of the player's state. It is the live GameData: what is only stored is a plain member (`UserLevel`), and
// what has an effect when it changes is hidden behind a pair of methods (`Gold()`, `SetGold`).
//
// An operation makes its whole local change before it returns, and tells the server only while signed in. Nothing is
// rolled back when the server cannot be reached. An operation saves the game only where that is said.
class GameManager : public Object, public GameData {
public:
    // Loads the save file, or else builds a new game. The tables must be loaded.
    void Init();
    // False when there is nothing to load: no file, an unreadable one, or the preference "ISFIRST" is not 0.
    bool LoadGame();
    // Replaces the file in one step. A failure is logged and leaves the old file.
    void SaveGame();
    void DeleteSaveFile();

    // The state itself, for reading or writing it with no effects.
    GameData& State() { return *this; }
    // Replaces the whole state, as a sign-in, a sign-out or a load does: binds the items and the characters to the
    // tables, fills the slots, marks the upgrade ladders and adds any missing mission. Neither saves nor raises.
    void Install(GameData data);

    // Currencies and materials. Counts stop at 0 and at the largest int.

    int Stamina() const { return GameData::Stamina; }
    int Gold() const { return GameData::Gold; }
    int Dia() const { return GameData::Dia; }
    int Soul() const { return GameData::Soul; }
    void SetStamina(int64_t value);
    void SetGold(int64_t value);
    void SetDia(int64_t value);
    void SetSoul(int64_t value);
    // These cannot overflow, as `SetGold(Gold() + amount)` could. A negative amount spends; spending from
    // full stamina starts the recharge.
    void AddStamina(int64_t amount);
    void AddGold(int64_t amount) { SetGold(Gold() + amount); }
    void AddDia(int64_t amount) { SetDia(Dia() + amount); }
    // Raised by the setters above.
    Event<> OnResourcesChagned;

    // How many of a material other than a currency are held.
    int ItemCount(int id) const;
    // Grants by id, currencies and experience included. Saves.
    void AddMaterialItem(int id, int quantity);
    // Spends a held material; the caller checks that there is enough. Saves.
    void RemovMaterialItem(int id, int quantity);
    // Grants by the row's type, and opens a random equipment box. Exp, Pass, the other boxes and the enchant stones
    // grant nothing this way.
    void ExchangeMaterial(const Data::MaterialData& material, int count);
    // Five grants of 30, each of any material from the keys on. Saves.
    void GenerateRandomMaterials();

    // The account. Levels stop at the last row of their table.

    // Both save.
    void AddUserTotalExp(int exp);
    void UserLeveup();
    // One grant may cross several levels, and each pays its own rewards: the lobby announces them one by one, lowest
    // first. This is the lowest level still to announce, or the account's level when none is held, as after a launch.
    int TakeLevelToAnnounce();
    // The experience at which the current level ends, from the level table; a level without a row keeps its own.
    // Does not save.
    void UpdateLevelGoal();
    bool HasLevelToAnnounce() const { return !_levelsToAnnounce.empty(); }
    // Null when no character is current.
    std::shared_ptr<Character> CurrentCharacter() const;

    bool BGMOn() const { return GameData::BGMOn; }
    // Starts or stops the music.
    void SetBGMOn(bool on);

    void UpdateMailSummary(int totalCount, int unclaimedCount);
    int MailTotalCount() const { return _mailTotalCount; }
    int MailUnclaimedCount() const { return _mailUnclaimedCount; }
    // The due dates of the unclaimed mails. A mail whose date passes while the lobby stays open can no longer be
    // claimed, though the count still holds it until the next read.
    void KeepMailDueDates(std::vector<WallTime> unclaimedDueDates) { _mailDueDates = std::move(unclaimedDueDates); }
    void ForgetMailDueDate(WallTime dueDate);
    bool HasClaimableMail(WallTime now) const;

    // Counts one event for a daily mission and for its weekly twin.
    void AddMissionProgress(Define::MissionTarget dailyTarget, int amount = 1);
    // Counts for that one mission alone, when the account has it.
    void AdvanceMission(Define::MissionTarget target, int amount = 1);
    // Counts one event on the lifetime counter of CommonGachaOpen, AdvancedGachaOpen, OfflineRewardGet,
    // FastOfflineRewardGet, MonsterKill, EliteMonsterKill or BossKill, and completes the achievements that it reaches.
    void AddLifetimeCount(Define::MissionTarget target);
    // Null for a target without such a counter.
    int* LifetimeCounter(Define::MissionTarget target);

    // Passes

    // Raises the season's level as far as the held pass items allow. Saves.
    void AddSeasonPassLevelupCheck();
    // Unlocks the tracks that the record has claims on.
    void UpdateSeasonPass(const SeasonPassClearInfo& info);
    void UpdateAccountPass(const AccountPassClearInfo& info);
    Event<> OnSeasonPassUpdated;
    Event<> OnAccountPassUpdated;
    // The lobby's battle tab refreshes on this.
    Event<> OnSeasonPassLevelRaised;

    // Equipment

    // A new item, marked as new. The key "None" gives null.
    EquipmentPtr AddEquipment(const std::string& key);
    // Draws a line, a slot, a model and a grade, and adds that item if there is one.
    void GenerateRandomEquipment();
    // The server is not told. Saves.
    EquipmentPtr AddEquipmentLocalOnly(const std::string& key, std::string clientId, int level);
    void EquipItem(Define::EquipmentType type, EquipmentPtr equipment);
    void UnEquipItem(EquipmentPtr equipment);
    // Turns a base and one or two ingredients into the base's next grade, worn if the base was. Null, and nothing
    // changes, unless they are different owned items and there is a next grade. Counts once for the daily merge
    // mission only; the merge screens count the daily and the weekly one again. Saves unless `isAllMerge`. The task
    // ends when the server has answered.
    Task<EquipmentPtr> MergeEquipment(EquipmentPtr equipment, EquipmentPtr mergeEquipment1,
                                      EquipmentPtr mergeEquipment2 = nullptr, bool isAllMerge = false);
    // Ascending and stable. Saves.
    void SortEquipment(Define::EquipmentSortType sortType);
    void RebuildEquippedFromOwned();
    // The item worn in that slot, or null.
    EquipmentPtr Equipped(Define::EquipmentType type) const;
    // What the worn items add up to.
    EquipmentBonus GetEquipmentBonus() const;
    EquipmentBonus GetCurrentChracterStat() const { return GetEquipmentBonus(); }
    // The new items in the order drawn. The caller takes the price, counts the GachaOpen mission and saves.
    std::vector<EquipmentPtr> DoGacha(Define::GachaType gachaType, int count = 1);
    static Define::EquipmentGrade GetRandomGrade(const Define::GradeOdds& odds);
    Event<> EquipInfoChanged;

    // Stages

    const Data::StageData& CurrentStageData() const { return CurrentStage; }
    // The main stage's current wave. An index past the end gives the last wave.
    const Data::WaveData& CurrentWaveData() const;
    // The stage, the wave index (from 0) and the wave of the kind of battle that StageBattleType names.
    const Data::StageBase& BattleStage() const;
    int& BattleWaveIndex();
    const Data::WaveData& BattleWaveData();
    // The highest cleared main stage, and the highest cleared stage with the main challenges counted; else 0.
    int GetMaxStageClearIndex() const;
    int GetMaxStageClear() const;
    // After a confirmed win: counts the battle and, for a main stage, moves on to the next and grants its experience.
    // The last stage stays current.
    Task<> SetNextStage();

    // Each ends a run: resets its record and wave index, empties the soul shop, and saves.
    void ClearContinueData();
    void ClearContinueChallengeMainData();
    void ClearContinueChallengeSuperData();

    // The running battle. None of this is saved.

    Define::StageType StageBattleType = Define::StageType::Main;
    bool IsGameEnd = false;
    // Seconds left in the wave.
    float TimeRemaining = 60;
    // The world point that collected souls fly to.
    Vec2 SoulDestination{0};
    // Set by the battle; each reads as empty once its scene is gone.
    Handle<PlayerController> Player;
    Handle<Map> CurrentMap;
    Handle<::CameraController> CameraController;

    // The joystick's direction.
    Vec2 MoveDir() const { return _moveDir; }
    void SetMoveDir(Vec2 direction);
    Event<Vec2> OnMoveDirChanged;

    // Raised before each save. The player subscribes, and copies its skill book into SavedBattleSkill and
    // SavedSupportSkill. ClearContinueData drops the subscription, so that an ended run stays ended.
    Event<ContinueData&> OnSnapshot;
    // Sets IsGameEnd and raises OnGameOver, on which the battle stops the player's routines and opens its popup.
    void GameOver();
    Event<> OnGameOver;

    // The gem that a defeated monster leaves, if any, by the rates of the main stage's current wave.
    std::optional<GemInfo> GetGemInfo() const;
    // Whether that support skill may be offered now: it is not locked or on offer, nor made for another weapon.
    bool CheckRecommendationCondition(const Data::SupportSkillData& skill) const;

private:
    void StartNewGame();
    void SetBaseEquipment();
    void RefreshPassState();
    void SetBalance(int& balance, int64_t value);
    EquipmentPtr Own(const std::string& key, bool isEquipped);
    EquipmentPtr MergeLocally(const std::vector<EquipmentPtr>& inputs);
    void ClearRun(ContinueData& run);

    Vec2 _moveDir{0};
    int _mailTotalCount = 0;
    int _mailUnclaimedCount = 0;
    std::vector<WallTime> _mailDueDates;
    std::deque<int> _levelsToAnnounce;
};
