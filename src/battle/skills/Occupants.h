#pragma once

#include "engine/core/Object.h"

#include <vector>

class Collider;
class CreatureController;
class SkillBase;

// The creatures that stand inside an area which keeps hurting them, in the order they came.
class Occupants {
public:
    static constexpr float HIT_INTERVAL = 1;

    void Add(CreatureController& creature);
    // Takes out the collider's creature, alive or not.
    void Remove(const Collider& collider);
    void Clear();

    // Hits all that are still alive and forgets the rest.
    void HitAll(SkillBase& skill, CreatureController* attacker);
    // For every physics step: hits them all once a second, counted from when the area was last empty.
    void Step(SkillBase& skill, CreatureController* attacker);

private:
    std::vector<Handle<CreatureController>> _creatures;
    int _occupiedSteps = 0;
};
