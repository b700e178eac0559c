/*
 * Hands each contact of the dash's trigger to HitIfMonster.
 */
#include "battle/skills/ActiveDash.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(ActiveDash);

void ActiveDash::OnTriggerEnter(Collider& other) {
    HitIfMonster(other);
}
