#include "battle/skills/Targets.h"

#include "battle/BattleLayers.h"
#include "battle/ObjectManager.h"
#include "battle/creatures/MonsterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"
#include "framework/Managers.h"

namespace Targets {

namespace {

List MonstersOf(const std::vector<Collider*>& colliders) {
    List monsters;
    for (const Collider* collider : colliders)
        if (MonsterController* monster = MonsterOf(*collider))
            monsters.emplace_back(monster);
    return monsters;
}

} // namespace

CreatureController* CreatureOf(const Collider& collider) {
    auto* creature = collider.GetNode().Get<CreatureController>();
    return creature && creature->IsLive() && !creature->IsDead() ? creature : nullptr;
}

MonsterController* MonsterOf(const Collider& collider) {
    CreatureController* creature = CreatureOf(collider);
    return creature && creature->IsMonster() ? static_cast<MonsterController*>(creature) : nullptr;
}

List Within(Vec2 center, float radius) {
    return MonstersOf(World::Get<PhysicsWorld>().OverlapCircle(center, radius, BattleLayers::Enemies()));
}

List Along(Vec2 start, Vec2 direction, float distance, float side) {
    return MonstersOf(
        World::Get<PhysicsWorld>().BoxCast(start, Vec2(side), direction, distance, BattleLayers::Enemies()));
}

List Nearest(int count, int fartherThan) {
    const auto monsters = Managers::Object().GetNearestMonsters(count, fartherThan);
    return {monsters.begin(), monsters.end()};
}

List InView(int count) {
    const auto monsters = Managers::Object().GetMonsterWithinCamera(count);
    return {monsters.begin(), monsters.end()};
}

} // namespace Targets
