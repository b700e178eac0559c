/*
 * Puts the battle's objects into the arena, takes them out again and finds monsters for those who
 * ask. Spawn places a template, enters the object in a roster if its kind has one, and then lets
 * it set itself up; Despawn takes it off the roster and gives its node back. Queries return plain
 * lists of pointers, and the bulk operations walk copies of the rosters, since what they call may
 * shorten them. Damage numbers keep to a queue of their own, oldest first.
 */
#include "battle/ObjectManager.h"

#include "battle/BattleLayers.h"
#include "battle/BattleScreens.h"
#include "battle/DamageFont.h"
#include "battle/Map.h"
#include "battle/creatures/BossController.h"
#include "battle/creatures/EliteController.h"
#include "battle/creatures/PlayerController.h"
#include "battle/drops/Drops.h"
#include "battle/drops/GridController.h"
#include "battle/projectiles/ProjectileController.h"
#include "data/DataManager.h"
#include "data/Util.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "framework/Extension.h"
#include "framework/Managers.h"
#include "framework/resources/ResourceManager.h"
#include "state/GameManager.h"

namespace {

using Define::ObjectType;
using Define::SkillType;

// More than this could not be read anyway.
constexpr size_t MAX_NUMBERS = 250;

template <class T>
T* Place(std::string_view key, Vec2 position, bool pooled) {
    // Null when the template cannot be instantiated, and the callers pass that on or do nothing.
    Node* node = Managers::Resource().Instantiate(key, nullptr, pooled);
    if (!node)
        return nullptr;
    node->SetPosition(position);
    // A node from the pool may carry the component already, and then it is used again. The
    // position is set first, so a component added here starts in the right place.
    return &node->GetOrAdd<T>();
}

// Brings a list to exactly the count asked for by cutting it or repeating its last entry: A, B
// fitted to 4 becomes A, B, B, B. Callers may thus get the same monster several times. An empty
// list stays empty, and a negative count empties any list.
void FitTo(ObjectManager::MonsterList& monsters, int count) {
    if (!monsters.empty())
        monsters.resize(std::max(count, 0), monsters.back());
}

} // namespace

template <class T>
T* ObjectManager::Spawn(Vec2 position, int templateID, std::string_view key) {
    // The kind of object is settled at compile time. Creatures find their template through the ID
    // and ignore the key, drops name their own, and projectiles use only the key.
    if constexpr (std::is_base_of_v<CreatureController, T>) {
        // The player and the bosses are created without the pool.
        constexpr bool IS_POOLED = std::is_same_v<T, MonsterController> || std::is_same_v<T, EliteController>;
        T* creature = Place<T>(Managers::Data().CreatureDic.At(templateID).ModelLabel, position, IS_POOLED);
        if (!creature)
            return nullptr;
        // Entered before SetInfo, so that whatever runs from there already finds the creature.
        // Elites and bosses join the same roster as plain monsters.
        if constexpr (std::is_same_v<T, PlayerController>)
            Managers::Game().Player = Player = creature;
        else
            Monsters.Add(*creature);
        creature->SetInfo(templateID);
        return creature;
    } else if constexpr (std::is_base_of_v<DropItemController, T>) {
        T* drop = Place<T>(T::TEMPLATE, position, true);
        if (!drop)
            return nullptr;
        // The other drops are on no roster, so CollectAllItems does not reach them.
        if constexpr (std::is_same_v<T, GemController>)
            Gems.Add(*drop);
        else if constexpr (std::is_same_v<T, SoulController>)
            Souls.Add(*drop);
        drop->Land();
        return drop;
    } else {
        T* projectile = Place<T>(key, position, true);
        if (projectile)
            Projectiles.Add(*projectile);
        return projectile;
    }
}

// The template's body is in this source file alone, so each type that others spawn needs its line
// here, or the program does not link.
template PlayerController* ObjectManager::Spawn(Vec2, int, std::string_view);
template MonsterController* ObjectManager::Spawn(Vec2, int, std::string_view);
template EliteController* ObjectManager::Spawn(Vec2, int, std::string_view);
template BossController* ObjectManager::Spawn(Vec2, int, std::string_view);
template GemController* ObjectManager::Spawn(Vec2, int, std::string_view);
template SoulController* ObjectManager::Spawn(Vec2, int, std::string_view);
template PotionController* ObjectManager::Spawn(Vec2, int, std::string_view);
template MagnetController* ObjectManager::Spawn(Vec2, int, std::string_view);
template BombController* ObjectManager::Spawn(Vec2, int, std::string_view);
template ItemController* ObjectManager::Spawn(Vec2, int, std::string_view);
template EliteBoxController* ObjectManager::Spawn(Vec2, int, std::string_view);
template ProjectileController* ObjectManager::Spawn(Vec2, int, std::string_view);

void ObjectManager::Despawn(BaseController* object) {
    // The player is never despawned this way.
    if (!Extension::IsValid(object) || object == Player.Get())
        return;
    // The base class does not tell which roster holds the object, so all four are asked. This
    // comes before the node is given back, so that no roster still points to it.
    Monsters.Remove(*object);
    Gems.Remove(*object);
    Souls.Remove(*object);
    Projectiles.Remove(*object);
    Managers::Resource().Destroy(&object->GetNode());
}

void ObjectManager::LoadMap(std::string_view mapName) {
    if (Map* map = Place<Map>(mapName, Vec2(0), false)) {
        map->GetNode().SetName("@Map");
        map->Init();
    }
}

void ObjectManager::ShowDamageFont(Vec2 position, float damage, float healAmount, bool isCritical) {
    // Drops numbers that have already given themselves back, and live ones while the queue is
    // full. All live equally long, so the front is the first to go. With 250 in the air one is
    // taken away, and the new one makes it 250 again.
    while (!_numbers.empty() && (_numbers.size() >= MAX_NUMBERS || !Extension::IsValid(_numbers.front().Get()))) {
        // The handle may be empty by now, and then there is only the entry to drop.
        if (DamageFont* oldest = _numbers.front())
            Managers::Resource().Destroy(&oldest->GetNode());
        _numbers.pop_front();
    }
    if (auto* font = Place<DamageFont>(isCritical ? "CriticalDamageFont" : "DamageFont", position, true)) {
        font->SetInfo(damage, healAmount, isCritical);
        _numbers.emplace_back(font);
    }
}

// One pass that keeps the few best in order, so the crowd is never sorted.
ObjectManager::MonsterList ObjectManager::GetNearestMonsters(int count, float distanceThreshold) const {
    if (!Player || count <= 0)
        return {};
    const Vec2 origin = Player->CenterPosition();
    // Distances are compared squared, so a threshold of 3 becomes 9. Without a threshold it is -1,
    // which even a monster standing right on the player exceeds.
    const float tooNear = distanceThreshold > 0 ? distanceThreshold * distanceThreshold : -1;
    MonsterList nearest;
    std::vector<float> distances;
    Monsters.ForEach([&](MonsterController& monster) {
        const float distance = LengthSquared(monster.CenterPosition() - origin);
        // The place among those kept so far; of two equally far, the one met first stays ahead.
        const auto rank = std::upper_bound(distances.begin(), distances.end(), distance) - distances.begin();
        // A rank equal to the count means that the list is full of monsters at least as near.
        if (rank >= count || distance <= tooNear)
            return;
        // Both lists change at the same index and so stay in step. With a count of 2 and distances
        // 4 and 9, a newcomer at 5 gets rank 1, and the 9 drops off the end.
        distances.insert(distances.begin() + rank, distance);
        nearest.insert(nearest.begin() + rank, &monster);
        if (std::ssize(nearest) > count) {
            distances.pop_back();
            nearest.pop_back();
        }
    });
    // If too few qualify, the farthest of them fills the remaining places.
    FitTo(nearest, count);
    return nearest;
}

ObjectManager::MonsterList ObjectManager::GetMonsters(int count) const {
    // Cut before it is shuffled: of ten monsters and a count of 3, the first three of the copy
    // come back in random order. Repeats are shuffled in as well.
    MonsterList oldest = Monsters.Copy();
    FitTo(oldest, count);
    Util::Shuffle(oldest);
    return oldest;
}

ObjectManager::MonsterList ObjectManager::GetMonsterWithinCamera(int count) const {
    const Rect view = Camera::Main() ? Camera::Main()->View() : Rect{};
    MonsterList seen;
    Monsters.ForEach([&](MonsterController& monster) {
        // Judged by the centre, so a monster that only reaches into the view with its edge does
        // not count.
        if (view.Contains(monster.CenterPosition()))
            seen.push_back(&monster);
    });
    // Shuffled before it is cut, unlike in GetMonsters, so which monsters are chosen is random
    // too.
    Util::Shuffle(seen);
    FitTo(seen, count);
    return seen;
}

ObjectManager::MonsterList ObjectManager::GetFindMonstersInFanShape(Vec2 origin, Vec2 forward, float radius,
                                                                    float angleRange) const {
    // The angle is that of the whole fan: 90 degrees allow 45 to either side, a cosine of about
    // 0.707. Half is capped at 180, where the cosine is -1 and the fan a full circle; beyond that
    // the cosine would rise and narrow it again.
    const float leastAlignment = std::cos(std::min(angleRange / 2, 180.f) * DEG_TO_RAD);
    forward = Normalized(forward);
    MonsterList found;
    // The circle is tested against colliders, but the direction against the monster's position.
    for (Collider* collider : World::Get<PhysicsWorld>().OverlapCircle(origin, radius, BattleLayers::Enemies())) {
        auto* monster = collider->GetNode().Get<MonsterController>();
        if (monster && glm::dot(forward, Normalized(monster->Position() - origin)) >= leastAlignment)
            found.push_back(monster);
    }
    return found;
}

void ObjectManager::KillAllMonsters() {
    BattleScreens::FlashWhite();
    // The roster holds elites and bosses as well, so the object type decides who dies.
    for (MonsterController* monster : Monsters.Copy())
        if (monster->ObjectType == ObjectType::Monster)
            monster->OnDead();

    DespawnAllMonsterProjectiles();
    KillAllBossMissiles();
}

void ObjectManager::DespawnAllMonsterProjectiles() {
    DespawnShotsOf(SkillType::MonsterSkill_01);
}

void ObjectManager::KillAllBossMissiles() {
    for (const SkillType type : {SkillType::SpinShot, SkillType::CircleShot, SkillType::ComboShot})
        DespawnShotsOf(type);
}

void ObjectManager::DespawnShotsOf(SkillType type) {
    // Despawn takes entries out of this roster, so the loop needs a copy.
    for (ProjectileController* projectile : Projectiles.Copy())
        if (projectile->SkillType() == type)
            Despawn(projectile);
}

void ObjectManager::CollectAllItems() {
    // Copied because an item that is collected may leave its roster during the loop.
    for (GemController* gem : Gems.Copy())
        gem->GetItem();
    for (SoulController* soul : Souls.Copy())
        soul->GetItem();
}

void ObjectManager::Clear() {
    // Empties the lists without a Destroy call for the nodes, and leaves the player's handle as it
    // is.
    Monsters.Clear();
    Gems.Clear();
    Souls.Clear();
    Projectiles.Clear();
    _numbers.clear();
}
