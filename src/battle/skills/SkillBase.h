#pragma once

#include "battle/BaseController.h"
#include "data/SkillData.h"

class Collider;
class CreatureController;

// What every skill shares: a level, the row that goes with it, and the ways to launch a shot and to land a hit.
// A plain SkillBase, given a type and a row by hand, carries a cast that belongs to no skill book.
class SkillBase : public BaseController {
public:
    explicit SkillBase(Define::SkillType type = Define::SkillType::None) : SkillType(type) {}

    // The creature whose book holds the skill.
    Handle<CreatureController> Owner;
    Define::SkillType SkillType;
    // Zero until the skill is learned.
    int Level = 0;
    // The level's row with the player's support bonuses added. Its DataId is zero until the first update.
    Data::SkillData SkillData;
    float TotalDamage = 0;

    bool IsLearnedSkill() const { return Level > 0; }
    bool IsEvolved() const { return Level == Define::MAX_SKILL_LEVEL; }
    // The support skill bears this skill's name, and adds its columns to this skill's row.
    bool IsBoostedBy(const Data::SupportSkillData& support) const;

    // Installs the row of that id, or of the current level. A missing row leaves the old one in force.
    const Data::SkillData& UpdateSkillData(int dataId = 0);
    virtual void ActivateSkill();
    void OnLevelUp();
    // Ends whatever the skill is doing. Shots already in the air fly on.
    virtual void StopSkill() { StopAllRoutines(); }

    // Launches a pooled copy of the template `key`, which flies as this skill's type and row say.
    void GenerateProjectile(CreatureController* owner, std::string_view key, Vec2 start, Vec2 direction,
                            Vec2 target = Vec2(0));
    // One hit of this skill, with its sparks. The victim works out the damage; `damage` counts only where no creature
    // attacks.
    void Hit(CreatureController& victim, CreatureController* attacker, float damage = 0);
    // Of the node's children named Normal and Evolved, shows the one that fits the level.
    void ShowForm(Node& root) const;

protected:
    // The player's hit on whatever monster owns the collider.
    void HitIfMonster(const Collider& touched);
    virtual void OnChangedSkillData() {}
};
