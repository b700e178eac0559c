#pragma once

#include "battle/skills/SkillBase.h"
#include "engine/physics/ContactHandler.h"

// The sword that the hero's dash drives ahead of it. Every monster that it touches is hit.
class ActiveDash : public SkillBase, public ContactHandler {
public:
    ActiveDash() : SkillBase(Define::SkillType::ActiveStraightDash) {}

    void SetInfo(const SkillBase& skill) { SkillData = skill.SkillData; }

    void OnTriggerEnter(Collider& other) override;
};
