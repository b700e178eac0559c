#pragma once

#include "battle/Roster.h"
#include "data/Define.h"

#include <deque>

class DamageFont;
class GemController;
class MonsterController;
class PlayerController;
class ProjectileController;
class SoulController;

// The register of a battle's live objects, the only way to create and remove them, and the answer to whom a skill
// should aim at. The pointers that it gives out are good for the frame; keep a Handle for longer.
class ObjectManager {
public:
    using MonsterList = std::vector<MonsterController*>;

    Handle<PlayerController> Player;
    // Elites and bosses too, and the dead until they have shrunk away.
    Roster<MonsterController> Monsters;
    Roster<GemController> Gems;
    Roster<SoulController> Souls;
    Roster<ProjectileController> Projectiles;

    // T is the controller of a creature (with its row's id), a drop, or a projectile (with its template's key). Null,
    // and logged, if the template is missing. A monster of any kind then moves itself to a ring around the player.
    template <class T>
    T* Spawn(Vec2 position, int templateID = 0, std::string_view key = {});
    // Does nothing to the player, or to an object that has gone already.
    void Despawn(BaseController* object);

    void LoadMap(std::string_view mapName);
    // A heal passes no damage, and a hit no heal. In a storm of hits the oldest numbers make way.
    void ShowDamageFont(Vec2 position, float damage, float healAmount, bool isCritical);

    // These three give `count` monsters, repeating the last if there are fewer, or none at all. One that is dying
    // counts until it has shrunk away; a hit on it does nothing.
    // The nearest to the player first; a positive threshold leaves out those that are no farther than that.
    MonsterList GetNearestMonsters(int count = 1, float distanceThreshold = 0) const;
    // Those that came first, shuffled.
    MonsterList GetMonsters(int count = 1) const;
    // A random choice of those on the screen.
    MonsterList GetMonsterWithinCamera(int count = 1) const;
    // Those that reach into the circle and stand within half the angle of `forward`.
    MonsterList GetFindMonstersInFanShape(Vec2 origin, Vec2 forward, float radius, float angleRange) const;

    // Kills the plain monsters, and does the two sweeps below.
    void KillAllMonsters();
    void DespawnAllMonsterProjectiles();
    // The shots of a boss's cone stay.
    void KillAllBossMissiles();
    // Sends every gem and soul on its way.
    void CollectAllItems();
    void Clear();

private:
    void DespawnShotsOf(Define::SkillType type);

    // The oldest first.
    std::deque<Handle<DamageFont>> _numbers;
};
