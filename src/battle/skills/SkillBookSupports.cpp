// Taking support skills, and what they do for the player.

#include "battle/skills/Hero.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillBook.h"
#include "data/DataManager.h"

namespace {

using Row = Data::SupportSkillData;
using Type = Define::SupportSkillType;

void GeneralSupportSkillBonus(const Row& skill) {
    ContinueData& stats = Hero().Stats();
    stats.CriRate += skill.CriRate;
    stats.MaxHpBonusRate += skill.HpRate;
    stats.ExpBonusRate += skill.ExpBonusRate;
    stats.AttackRate += skill.AtkRate;
    stats.DefRate += skill.DefRate;
    stats.DamageReduction += skill.DamageReduction;
    stats.SoulBonusRate += skill.SoulBonusRate;
    stats.HealBonusRate += skill.HealBonusRate;
    stats.MoveSpeedRate += skill.MoveSpeedRate;
    stats.HpRegen += skill.HpRegen;
    stats.CriDamage += skill.CriDmg;
    stats.CollectDistBonus += skill.MagneticRange;
    Hero().UpdatePlayerStat();
}

} // namespace

void SkillBook::AddSupportSkill(Row& skill, bool isLoadSkill) {
    skill.IsPurchased = true;
    // A resumed run's offers and supports are copies, but it is the table's rows that the draw looks at.
    if (Row* row = Managers::Data().SupportSkillDic.Find(skill.DataId); row && skill.IsLocked)
        row->IsLocked = true;
    if (skill.SupportSkillName == Define::SupportSkillName::Healing)
        return Hero().Healing(skill.HealRate);

    SupportSkills.push_back(skill);
    UpdateSkillUi.Raise();
    if (skill.SupportSkillType == Type::General && !isLoadSkill)
        GeneralSupportSkillBonus(skill);
    for (SkillBase* boosted : _skillList)
        if (boosted->IsBoostedBy(skill))
            boosted->UpdateSkillData();
}

// A resurrection's rates are its gift when it is used, whatever its type says.
template <class T>
T SkillBook::Sum(Type type, T Row::*column) const {
    T sum = 0;
    for (const Row& skill : SupportSkills)
        if (skill.SupportSkillType == type && skill.SupportSkillName != Define::SupportSkillName::Resurrection)
            sum += skill.*column;
    return sum;
}

void SkillBook::OnPlayerLevelUpBonus() {
    ContinueData& stats = Hero().Stats();
    stats.MoveSpeedRate += Sum(Type::LevelUp, &Row::MoveSpeedRate);
    stats.AttackRate += Sum(Type::LevelUp, &Row::AtkRate);
    stats.CriRate += Sum(Type::LevelUp, &Row::CriRate);
    stats.CriDamage += Sum(Type::LevelUp, &Row::CriDmg);
    stats.DamageReduction += Sum(Type::LevelUp, &Row::DamageReduction);
    Hero().UpdatePlayerStat();
}

void SkillBook::OnMonsterKillBonus() {
    ContinueData& stats = Hero().Stats();
    stats.DamageReduction += Sum(Type::MonsterKill, &Row::DamageReduction);
    stats.AttackRate += Sum(Type::MonsterKill, &Row::AtkRate);
    Hero().UpdatePlayerStat();
    Hero().Healing(Sum(Type::MonsterKill, &Row::HealRate));
}

void SkillBook::OnEliteDeadBonus() {
    Hero().SetSoulCount(Hero().SoulCount() + Sum(Type::EliteKill, &Row::SoulAmount));
    Hero().Stats().ExpBonusRate += Sum(Type::EliteKill, &Row::ExpBonusRate);
}
