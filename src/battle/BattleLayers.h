#pragma once

#include "engine/physics/PhysicsWorld.h"

// The physics layers of a battle, as templates name them:
//     Player, Monster (elites too), Boss and Wall are solid.
//     PlayerShot touches monsters and bosses, EnemyShot the player, and Blade monsters, bosses and enemy shots.
namespace BattleLayers {

// Tells the physics world what touches what. The arena does this before anything stands in it.
void Install();
// Monsters, elites and bosses, for area queries.
LayerMask Enemies();

} // namespace BattleLayers
