/*
 * Puts skills and supports on one scale, judged by what the warden holds at that moment, so a
 * score is good for one choice only. Skill cards go through ValueOf, while a support goes to the
 * overload for its data, whether it comes on a card or straight from the shop.
 */
#include "playtest/bot/CardValues.h"

#include "battle/skills/Hero.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillBook.h"
#include "battle/ui/LevelUpCards.h"

namespace {

bool OwnsKeyOf(const SkillBase& skill) {
    const auto& owned = Hero().Skills->SupportSkills;
    return std::any_of(owned.begin(), owned.end(), [&](const Data::SupportSkillData& support) {
        return EnumName(support.SupportSkillName) == skill.SkillData.Category;
    });
}

float ValueOf(const SkillBase& skill) {
    if (skill.Level + 1 == Define::MAX_SKILL_LEVEL)
        return 100;
    const float keyBonus = OwnsKeyOf(skill) ? 12 : 0;
    // At level 2 with its key owned, a skill gets 58 + 8 + 12 = 78.
    if (skill.IsLearnedSkill())
        return 58 + 4.f * skill.Level + keyBonus;
    // Once all the slots are filled, the hands hold nothing but what can be raised.
    return 56 - static_cast<float>(Hero().Skills->ActivatedSkills().size()) + keyBonus;
}

} // namespace

float CardValues::Of(const Node& card) {
    if (const auto* skillCard = card.Get<UI_SkillCardItem>())
        return ValueOf(skillCard->Skill());
    return Of(card.Get<UI_SkillSupportCardItem>()->Support());
}

float CardValues::Of(const Data::SupportSkillData& support) {
    // Only health that is really missing counts: a HealRate of 0.3 is worth 27 at 40% health, but
    // 0 at full health.
    if (support.SupportSkillName == Define::SupportSkillName::Healing)
        return 90 * std::min(support.HealRate, 1 - Hero().Hp() / Hero().MaxHp());

    float value = support.SupportSkillType == Define::SupportSkillType::Special ? 5 : 20;
    if (support.AtkRate > 0 || support.HpRate > 0 || support.HpRegen > 0 || support.DamageReduction > 0)
        value = 38;
    for (const SkillBase* skill : Hero().Skills->ActivatedSkills()) {
        if (skill->IsBoostedBy(support))
            value = std::max(value, 50.f);
        // A key still lacking gains with the skill that waits for it: 80 at level 3, before the
        // grade is added.
        if (EnumName(support.SupportSkillName) == skill->SkillData.Category && !OwnsKeyOf(*skill))
            value = std::max(value, 68 + 4.f * skill->Level);
    }
    return value + 3.f * static_cast<float>(support.SupportSkillGrade);
}
