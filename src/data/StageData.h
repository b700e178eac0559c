#pragma once

#include "data/Define.h"
#include "engine/core/Record.h"

#include <string>
#include <vector>

namespace Data {

struct WaveData {
    int StageIndex = 1;
    int WaveIndex = 1;
    // Seconds between spawns, and the monsters in each.
    float SpawnInterval = 0.5f;
    int OnceSpawnCount = 0;
    // Creature ids. Elites come when the wave starts, bosses after the last wave.
    std::vector<int> MonsterId;
    std::vector<int> EleteId;
    std::vector<int> BossId;
    // The wave's length in seconds.
    float RemainsTime = 0;
    // Kept with the row for the server; the battle goes by the monster lists.
    Define::WaveType WaveType{};
    // The chance that a monster is the first of MonsterId; the others share the rest evenly.
    float FirstMonsterSpawnRate = 0;
    float HpIncreaseRate = 0;
    // The chance that a monster leaves no gem, and otherwise that of each gem.
    float nonDropRate = 0;
    float SmallGemDropRate = 0;
    float GreenGemDropRate = 0;
    float BlueGemDropRate = 0;
    float YellowGemDropRate = 0;
    std::vector<int> EliteDropItemId;

    FIELDS(StageIndex, WaveIndex, SpawnInterval, OnceSpawnCount, MonsterId, EleteId, BossId, RemainsTime, WaveType,
           FirstMonsterSpawnRate, HpIncreaseRate, nonDropRate, SmallGemDropRate, GreenGemDropRate, BlueGemDropRate,
           YellowGemDropRate, EliteDropItemId);
};

// What the three kinds of stage have in common.
struct StageBase {
    int StageIndex = 1;
    // A text id.
    std::string StageName;
    // The level of the stage's monsters.
    int StageLevel = 1;
    Define::StageType StageType{};
    std::string MapName;
    // Kept with the row for the server; no rule reads it.
    int StageSkill = 0;
    int ClearReward_Dia = 0;
    int ClearReward_Gold = 0;
    int ClearReward_Exp = 0;
    std::string StageImage;
    std::vector<int> AppearingMonsters;
    std::vector<WaveData> WaveArray;
};

// A main stage.
struct StageData : StageBase {
    // The three reward boxes: the waves to survive for each, its material and the count.
    int FirstWaveCountValue = 0;
    int SecondWaveCountValue = 0;
    int ThirdWaveCountValue = 0;
    int FirstWaveClearRewardItemId = 0;
    int SecondWaveClearRewardItemId = 0;
    int ThirdWaveClearRewardItemId = 0;
    int FirstWaveClearRewardItemValue = 0;
    int SecondWaveClearRewardItemValue = 0;
    int ThirdWaveClearRewardItemValue = 0;
    // The challenges offered from this stage: three main ones, and a super one if its index is above 0.
    std::vector<int> StageChallengeMain;
    int StageChallengeSuper = 0;
    // The challenges' clear reward, which a main stage carries unread so that its row is whole on the server.
    int StageClearRewardItemId = 0;
    int StageClearRewardItemValue = 0;

    FIELDS(StageIndex, StageName, StageLevel, StageType, MapName, StageSkill, StageClearRewardItemId,
           StageClearRewardItemValue, ClearReward_Dia, ClearReward_Gold, ClearReward_Exp, StageImage, AppearingMonsters,
           WaveArray, FirstWaveCountValue, SecondWaveCountValue, ThirdWaveCountValue, FirstWaveClearRewardItemId,
           SecondWaveClearRewardItemId, ThirdWaveClearRewardItemId, FirstWaveClearRewardItemValue,
           SecondWaveClearRewardItemValue, ThirdWaveClearRewardItemValue, StageChallengeMain, StageChallengeSuper);
};

struct StageChallengeMainData : StageBase {
    int StageClearRewardItemId = 0;
    int StageClearRewardItemValue = 0;

    FIELDS(StageIndex, StageName, StageLevel, StageType, MapName, StageSkill, StageClearRewardItemId,
           StageClearRewardItemValue, ClearReward_Dia, ClearReward_Gold, ClearReward_Exp, StageImage, AppearingMonsters,
           WaveArray);
};

struct StageChallengeSuperData : StageBase {
    // Materials and their counts, side by side.
    std::vector<int> StageClearRewardItemId;
    std::vector<int> StageClearRewardItemValue;
    // Written with the row; the clears of every kind of stage are kept with the player's records instead.
    bool isClear = false;

    FIELDS(StageIndex, StageName, StageLevel, StageType, MapName, StageSkill, StageClearRewardItemId,
           StageClearRewardItemValue, ClearReward_Dia, ClearReward_Gold, ClearReward_Exp, StageImage, AppearingMonsters,
           WaveArray, isClear);
};

// A kind of item that lies in the arena.
struct DropItemData {
    int DataId = 0;
    Define::DropItemType DropItemType{};
    std::string NameTextID;
    std::string DescriptionTextID;
    std::string SpriteName;

    FIELDS(DataId, DropItemType, NameTextID, DescriptionTextID, SpriteName);
};

} // namespace Data
