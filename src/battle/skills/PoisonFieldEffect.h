#pragma once

#include "battle/skills/Occupants.h"
#include "engine/physics/ContactHandler.h"
#include "engine/scene/Component.h"

// A pooled area on the ground: a pool of poison, or the field of an active skill. It grows for half a second, lasts
// the skill's Duration and shrinks away, and from the end of its growth it hits every monster in it once a second.
class PoisonFieldEffect : public Component, public ContactHandler {
public:
    void SetInfo(CreatureController* owner, SkillBase& skill);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override { _targets.Remove(other); }

private:
    Routine CoLive(float scale, float duration);
    Routine CoHurt();

    Handle<CreatureController> _owner;
    Handle<SkillBase> _skill;
    Occupants _targets;
};
