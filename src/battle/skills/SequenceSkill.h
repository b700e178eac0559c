#pragma once

#include "battle/skills/SkillBase.h"

#include <functional>

// A skill that takes turns with the others of its book.
class SequenceSkill : public SkillBase {
public:
    using SkillBase::SkillBase;

    // The row that the creature's table names for this skill.
    int DataId = 0;

    // Plays one turn and then calls back, once, and never before it has waited. A stopped turn does not call back.
    virtual void DoSkill(std::function<void()> callback) = 0;
};
