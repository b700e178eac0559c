#pragma once

#include "battle/skills/RepeatSkill.h"
#include "engine/physics/ContactHandler.h"

// Great swings from the player, every one of them starting where the player faces. The swings are the children of
// the nodes Normal and Evolved, hidden between casts, and each hits what its collider touches. Attributes: seconds
// (how long a swing lasts).
class SavageSmash : public RepeatSkill, public ContactHandler {
public:
    SavageSmash() : RepeatSkill(Define::SkillType::SavageSmash) {}

    void Configure(const Markup& markup) override;
    void OnTriggerEnter(Collider& other) override { HitIfMonster(other); }

private:
    void OnChangedSkillData() override;
    void DoSkillJob() override;
    Routine CoSwing(Node& swings);

    float _swingSeconds = 0;
};
