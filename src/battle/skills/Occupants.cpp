/*
 * Keeps a list of creatures without duplicates and hits them together, either on demand or on a
 * count of physics steps.
 */
#include "battle/skills/Occupants.h"

#include "battle/creatures/CreatureController.h"
#include "battle/skills/SkillBase.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "framework/Extension.h"

void Occupants::Add(CreatureController& creature) {
    if (std::find(_creatures.begin(), _creatures.end(), &creature) == _creatures.end())
        _creatures.emplace_back(&creature);
}

void Occupants::Remove(const Collider& collider) {
    std::erase(_creatures, collider.GetNode().Get<CreatureController>());
}

void Occupants::Clear() {
    _creatures.clear();
    _occupiedSteps = 0;
}

void Occupants::HitAll(SkillBase& skill, CreatureController* attacker) {
    std::erase_if(_creatures, [](const CreatureController* creature) { return !Extension::IsValid(creature); });
    // The loop runs over a copy, so a hit that leads back into Add or Remove cannot invalidate it.
    for (CreatureController* creature : std::vector(_creatures))
        skill.Hit(*creature, attacker);
}

void Occupants::Step(SkillBase& skill, CreatureController* attacker) {
    // The count rises before the test, so the first hit comes after a full interval: with a step
    // of 0.02 seconds, on the 50th.
    if (_creatures.empty())
        _occupiedSteps = 0;
    else if (++_occupiedSteps % RoundToInt(HIT_INTERVAL / Clock::PHYSICS_STEP) == 0)
        HitAll(skill, attacker);
}
