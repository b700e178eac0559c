#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

class Collider;
class CreatureController;
class MonsterController;

// Finding whom a skill hits.
namespace Targets {

using List = std::vector<Handle<MonsterController>>;

// The live creature that owns the collider, or null.
CreatureController* CreatureOf(const Collider& collider);
MonsterController* MonsterOf(const Collider& collider);

// The monsters, elites and bosses whose bodies reach into a circle.
List Within(Vec2 center, float radius);
// Those that a square of that side meets as it slides from `start`.
List Along(Vec2 start, Vec2 direction, float distance, float side);

// `count` monsters, the last repeated if there are too few; empty if there is none.
List Nearest(int count, int fartherThan = 0);
List InView(int count);

} // namespace Targets
