#pragma once

#include "data/SkillData.h"
#include "engine/core/OrderedMap.h"

#include <memory>

// An offer of the soul shop, which the list and its card share: the table's row itself, so that its IsLocked and
// IsPurchased are the row's, or a copy of its own in a resumed run. Offers are the same skill when their DataId is.
using SupportOffer = std::shared_ptr<Data::SupportSkillData>;

// The player's live stats in a battle of any kind, which are also the snapshot that a main-stage run resumes from.
struct ContinueData {
    ContinueData() : ContinueData(1) {}
    explicit ContinueData(int freeRefreshes) : SkillRefreshCount(freeRefreshes), _freeRefreshes(freeRefreshes) {}

    // There is a run to resume.
    bool isContinue() const { return !SavedBattleSkill.empty(); }

    // Back to the defaults, except for SkillSupportList and WaveIndex.
    void Clear() {
        ContinueData fresh(_freeRefreshes);
        fresh.SkillSupportList = std::move(SkillSupportList);
        fresh.WaveIndex = WaveIndex;
        *this = std::move(fresh);
    }

    int PlayerDataId = 0;
    float Hp = 0;
    float MaxHp = 0;
    float MaxHpBonusRate = 1;
    float HealBonusRate = 1;
    float HpRegen = 0;
    float Atk = 0;
    float AttackRate = 1;
    float Def = 0;
    float DefRate = 0;
    float MoveSpeed = 0;
    float MoveSpeedRate = 1;
    // Exp is the run's experience so far, and the level ends at TotalExp.
    float TotalExp = 0;
    int Level = 1;
    float Exp = 0;
    float CriRate = 0;
    float CriDamage = 1.5f;
    float DamageReduction = 0;
    float ExpBonusRate = 1;
    float SoulBonusRate = 1;
    float CollectDistBonus = 1;
    int KillCount = 0;
    // The free refreshes of the level-up choice that are left.
    int SkillRefreshCount;
    float SoulCount = 0;
    std::vector<SupportOffer> SoulShopList;
    // The support skills of the bought DNA upgrades.
    std::vector<Data::SupportSkillData> SkillSupportList;
    // The skill book as of the last save: its support skills, and the level of each skill.
    std::vector<Data::SupportSkillData> SavedSupportSkill;
    OrderedMap<Define::SkillType, int> SavedBattleSkill;
    // From 0.
    int WaveIndex = 0;

    FIELDS(PlayerDataId, Hp, MaxHp, MaxHpBonusRate, HealBonusRate, HpRegen, Atk, AttackRate, Def, DefRate, MoveSpeed,
           MoveSpeedRate, TotalExp, Level, Exp, CriRate, CriDamage, DamageReduction, ExpBonusRate, SoulBonusRate,
           CollectDistBonus, KillCount, SkillRefreshCount, SoulCount, SoulShopList, SkillSupportList, SavedSupportSkill,
           SavedBattleSkill, WaveIndex);

private:
    int _freeRefreshes;
};
