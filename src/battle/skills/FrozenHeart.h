#pragma once

#include "battle/skills/RepeatSkill.h"
#include "engine/physics/ContactHandler.h"

// Blades of ice that circle the player for Duration, hit what they touch and stop monsters' shots, and then rest.
// Its child Spinner turns and is hidden at rest; the blades are the children of that node's Normal and Evolved.
// Attributes: type (FrozenHeart or ActiveFrozenHeart).
class FrozenHeart : public RepeatSkill, public ContactHandler {
public:
    FrozenHeart() : RepeatSkill(Define::SkillType::FrozenHeart) {}

    void ActivateSkill() override;

    void Configure(const Markup& markup) override;
    void OnTriggerEnter(Collider& other) override { HitIfMonster(other); }

private:
    void OnChangedSkillData() override;
    Routine CoSpin();
};
