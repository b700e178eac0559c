/*
 * Fills the data tables by hand with a few rows, enough to start a game, merge items and climb a
 * few levels. Rows refer to each other by id, stages to the monster, creatures to their skills and
 * items to their next grade, so an id has to change on both sides. FillStage appends its waves, so
 * AddSmallTables is meant for empty tables: a second call would double the waves of each stage.
 */
#include "support/SmallTables.h"

#include "data/DataManager.h"

using namespace Define;
using namespace SmallTables;

namespace {

constexpr int ACTIVE_SKILL = static_cast<int>(SkillType::ActivePoisonField);

void AddCreatures(DataManager& tables) {
    for (int id : {OTHER_HERO, CHARACTER_DEFAULT_ID, MONSTER})
        tables.CreatureDic[id] = {
            .DataId = id,
            .ModelLabel = id == MONSTER ? "Monster" : "Player",
            .MaxHp = 100,
            .MaxHpBonus = 10,
            .Atk = 10,
            .AtkBonus = 2,
            .Def = 3,
            .MoveSpeed = 4,
            .HpRate = 1.5f,
            .AtkRate = 0.5f,
            .MoveSpeedRate = 1,
            .EvolutionActiveSkill = {ACTIVE_SKILL, ACTIVE_SKILL + 1, ACTIVE_SKILL + 2, ACTIVE_SKILL + 3},
        };
    // The creatures above share the same four skills, so the first one's list covers them all.
    for (int id : tables.CreatureDic.First().EvolutionActiveSkill)
        tables.SkillDic[id] = {.DataId = id, .CoolTime = 10, .DamageMultiplier = 1};
    tables.SupportSkillDic[SUPPORT_SKILL] = {.DataId = SUPPORT_SKILL, .CriRate = 0.1f, .Price = 100};
}

// Two waves of a minute, with one kind of monster.
void FillStage(Data::StageBase& stage, int index, StageType type) {
    stage.StageIndex = index;
    stage.StageType = type;
    // Stage 2 gives 20, and challenge stage 101 gives 1010.
    stage.ClearReward_Exp = 10 * index;
    for (int wave : {1, 2})
        stage.WaveArray.push_back({
            .StageIndex = index,
            .WaveIndex = wave,
            .OnceSpawnCount = 1,
            .MonsterId = {MONSTER},
            .RemainsTime = 60,
            .SmallGemDropRate = 0.5f,
            .GreenGemDropRate = 0.2f,
            .BlueGemDropRate = 0.1f,
            .YellowGemDropRate = 0.1f,
        });
}

void AddMaterials(DataManager& tables) {
    // Ids and enum values must run in step: firstId + i gets the type i places after firstType, so
    // a gap in either would pair an id with the wrong type.
    const auto addRun = [&](int firstId, MaterialType firstType, int count) {
        for (int i = 0; i < count; ++i)
            tables.MaterialDic[firstId + i] = {.DataId = firstId + i, .MaterialType = EnumAt(firstType, i)};
    };
    addRun(ID_GOLD, MaterialType::Gold, 5);
    addRun(ID_WEAPON_SCROLL, MaterialType::WeaponScroll, 6);
    addRun(ID_BRONZE_KEY, MaterialType::BronzeKey, 3);
    addRun(ID_RANDOM_SCROLL, MaterialType::RandomScroll, 3);
}

// Each starter item in the grades Common to Epic, whose number ends its code. Every gacha offers them all.
void AddEquipment(DataManager& tables) {
    // The order has to be that of EquipmentType, since the index below is cast to it.
    const std::array<std::string, 6> starters{WEAPON_DEFAULT_ID, GLOVES_DEFAULT_ID, RING_DEFAULT_ID,
                                              BELT_DEFAULT_ID,   ARMOR_DEFAULT_ID,  BOOTS_DEFAULT_ID};
    std::vector<Data::GachaRateData> pool;
    for (int slot = 0; slot < std::ssize(starters); ++slot) {
        // Keeps the first five characters and puts the grade after them, so N00101 gives N00102
        // for grade 2.
        const auto code = [&](int grade) { return fmt::format("{}{}", starters[slot].substr(0, 5), grade); };
        for (int grade = 1; grade <= 4; ++grade) {
            // Each grade names the next one as its merge result, up to grade 4, whose "None" ends
            // the chain.
            tables.EquipDataDic[code(grade)] = {
                .DataId = code(grade),
                .EquipmentType = static_cast<EquipmentType>(slot),
                .EquipmentGrade = static_cast<EquipmentGrade>(grade),
                .MaxHpBonus = 50,
                .MaxHpBonusPerUpgrade = 5,
                .AtkDmgBonus = 10,
                .AtkDmgBonusPerUpgrade = 3,
                .MaxLevel = 30,
                .BasicSkill = static_cast<int>(SkillType::ArrowShot),
                .MergedItemCode = grade < 4 ? code(grade + 1) : "None",
            };
            // Six items in four grades make 24 entries, with no rate set.
            pool.push_back({.EquipmentID = code(grade), .EquipGrade = static_cast<EquipmentGrade>(grade)});
        }
    }
    for (const auto type : {GachaType::CommonGacha, GachaType::AdvancedGacha, GachaType::PickupGacha})
        tables.GachaTableDataDic[type] = {type, pool};
}

// Three rows of everything that is climbed.
void AddLadders(DataManager& tables) {
    // The number is both the key and the scale: row 2 has a total experience of 200, an upgrade
    // cost of 200 and an achievement at 10 bosses killed.
    for (int n = 1; n <= 3; ++n) {
        FillStage(tables.StageDic[n], n, StageType::Main);
        tables.LevelDataDic[n] = {.Level = n, .TotalExp = 100 * n};
        tables.EquipLevelDataDic[n] = {.Level = n, .UpgradeCost = 100 * n, .UpgradeRequiredItems = n};
        tables.AccountPassDataDic[n] = {.AccountLevel = n};
        tables.SeasonPassDataDic[n] = {{.AccountLevel = n}, 10 * n};
        // Health, attack and defence, 10 of each.
        tables.UserUpgradeDataDic[n] = {{}, n, 1, EnumAt(UserupgradeType::HP, n - 1), 10, 100};
        tables.UserDNAUpgradeDataDic[n].UserDNAUpgradeID = n;
        tables.UserDNAUpgradeDataDic[n].UserDNAUpgradeSkill = SUPPORT_SKILL;
        tables.AchievementDataDic[n] = {{.MissionTarget = MissionTarget::BossKill, .MissionTargetValue = 5 * n}, n};
    }
}

} // namespace

void AddSmallTables(DataManager& tables) {
    AddCreatures(tables);
    AddMaterials(tables);
    AddEquipment(tables);
    AddLadders(tables);
    // With the three main stages, this makes the four entries that a new game's DicStageClearInfo
    // holds; the super stage is counted in a dictionary of its own.
    FillStage(tables.StageChallengeMainDic[101], 101, StageType::ChallengeMain);
    FillStage(tables.StageChallengeSuperDic[1], 1, StageType::CahallageSuper);
}
