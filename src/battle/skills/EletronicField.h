#pragma once

#include "battle/skills/Occupants.h"
#include "battle/skills/RepeatSkill.h"
#include "engine/physics/ContactHandler.h"

// An aura around the player that hits a monster as it walks in, and then once a second. Its child Area is hidden
// until the skill is learned, and holds the collider and the two forms.
class EletronicField : public RepeatSkill, public ContactHandler {
public:
    EletronicField() : RepeatSkill(Define::SkillType::EletronicField) {}

    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override { _targets.Remove(other); }

private:
    void OnChangedSkillData() override;

    Occupants _targets;
};
