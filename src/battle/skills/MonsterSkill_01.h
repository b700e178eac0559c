#pragma once

#include "battle/skills/RepeatSkill.h"

// A monster's ranged attack: it walks until the player is within ProjRange, then stands and fires every CoolTime.
class MonsterSkill_01 : public RepeatSkill {
public:
    MonsterSkill_01() : RepeatSkill(Define::SkillType::MonsterSkill_01) {}

    void ActivateSkill() override;

private:
    Routine CoShoot();
    void SetOwnerState(Define::CreatureState state);
};
