#pragma once

#include "data/Define.h"
#include "engine/core/Record.h"

#include <string>
#include <vector>

namespace Data {

// A playable character, monster, elite or boss.
struct CreatureData {
    int DataId = 0;
    std::string DescriptionTextID;
    // The creature's template. The rows with "Player" are the playable characters.
    std::string ModelLabel;
    // The bonuses are added for each level: the character's own, or the stage's for a monster.
    float MaxHp = 0;
    float MaxHpBonus = 0;
    float Atk = 0;
    float AtkBonus = 0;
    float Def = 0;
    float MoveSpeed = 0;
    // Carried with the row for the save file and the server; no rule reads it, nor DefRate and Grande.
    float TotalExp = 0;
    // Multipliers.
    float HpRate = 0;
    float AtkRate = 0;
    float DefRate = 0;
    float MoveSpeedRate = 0;
    std::string IconLabel;
    // The skill-table ids that the creature spawns with.
    std::vector<int> SkillTypeList;
    // The materials that a character's levels and stars cost, and the support skills that they unlock.
    int LevelUpItem = 0;
    std::vector<int> LevelPassiveSkill;
    int EvolutionItem = 0;
    std::vector<int> EvolutionPassiveSkill;
    // The skill-table ids of the active skill from 0, 1, 3 and 6 stars.
    std::vector<int> EvolutionActiveSkill;
    // The profile: five text ids, then what is shown as it stands.
    std::string Club;
    std::string Belong;
    std::string Position;
    std::string Hobby;
    std::string Attribute;
    int Age = 0;
    int Height = 0;
    std::string BithDay;
    int Grande = 0;

    FIELDS(DataId, DescriptionTextID, ModelLabel, MaxHp, MaxHpBonus, Atk, AtkBonus, Def, MoveSpeed, TotalExp, HpRate,
           AtkRate, DefRate, MoveSpeedRate, IconLabel, SkillTypeList, LevelUpItem, LevelPassiveSkill, EvolutionItem,
           EvolutionPassiveSkill, EvolutionActiveSkill, Club, Belong, Position, Hobby, Attribute, Age, Height, BithDay,
           Grande);
};

// The experience curve, of a battle and of the account alike.
struct LevelData {
    int Level = 0;
    // The experience, counted from the start, that completes this level.
    int TotalExp = 0;
    // An account level's rewards: two materials, and as the third count some experience.
    std::vector<int> LevelUpRewarditem;
    std::vector<int> LevelUpRewardCount;

    FIELDS(Level, TotalExp, LevelUpRewarditem, LevelUpRewardCount);
};

// The gold and materials that take a character from this level to the next.
struct CharacterLevelData {
    int Level = 0;
    int UpgradeCost = 0;
    int UpgradeRequiredItems = 0;

    FIELDS(Level, UpgradeCost, UpgradeRequiredItems);
};

} // namespace Data
