/*
 * Names each touching pair of battle layers once: Blade lists only EnemyShot, because its contact
 * with Monster and Boss already stands in their lists.
 */
#include "battle/BattleLayers.h"

#include "engine/scene/World.h"

void BattleLayers::Install() {
    PhysicsWorld& physics = World::Get<PhysicsWorld>();
    physics.LetTouch("Monster", {"Monster", "Boss", "Player", "Wall", "PlayerShot", "Blade"});
    physics.LetTouch("Boss", {"Boss", "Player", "Wall", "PlayerShot", "Blade"});
    physics.LetTouch("Player", {"Wall", "EnemyShot"});
    physics.LetTouch("Blade", {"EnemyShot"});
}

LayerMask BattleLayers::Enemies() {
    return World::Get<PhysicsWorld>().Layers({"Monster", "Boss"});
}
