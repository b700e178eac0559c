#pragma once

#include "battle/BaseController.h"

class Body;
class CircleCollider;
class CreatureSprite;
class SkillBase;
class SkillBook;

namespace Data {
struct CreatureData;
}

// What the player and the monsters share: a row of the creature table, health, a skill book, and a way to be hurt.
// A hit starts a white flash of a tenth of a second, and a creature without health dies when that ends.
class CreatureController : public BaseController {
public:
    int DataId = 0;
    const Data::CreatureData* CreatureData = nullptr;
    // These four are components of the creature's own node.
    SkillBook* Skills = nullptr;
    Body* RigidBody = nullptr;
    CircleCollider* Collider = nullptr;
    CreatureSprite* Sprite = nullptr;

    // Health has no floor. Speed is in units a second.
    virtual float Hp() const = 0;
    virtual void SetHp(float hp) = 0;
    virtual float MaxHp() const = 0;
    virtual float Atk() const = 0;
    virtual float MoveSpeed() const = 0;

    Define::CreatureState CreatureState() const { return _creatureState; }
    void SetCreatureState(Define::CreatureState state) { _creatureState = state; }
    bool IsDead() const { return _creatureState == Define::CreatureState::Dead; }
    bool IsMonster() const { return ObjectType != Define::ObjectType::Player; }

    // The centre of the collider, and its radius before the node's scale.
    Vec2 CenterPosition() const;
    float ColliderRadius() const;

    bool Init() override;
    // Becomes the creature of that row, at full health.
    void SetInfo(int creatureId);

    // Each kind of creature works out the amount for itself; `damage` counts only where no creature attacks. The
    // attacker and the skill may be null.
    virtual void OnDamaged(BaseController* attacker, SkillBase* skill = nullptr, float damage = 0) = 0;
    virtual void OnDead() = 0;

protected:
    virtual void InitCreatureStat(bool isFullHp) = 0;
    // Runs in SetInfo, once the stats are set.
    virtual void OnSpawned() {}
    // Adds the skills of the creature's row to its book.
    virtual void InitSkill();
    // The flash has ended with no health left.
    virtual void OnHealthGone() { OnDead(); }

    // Lowers the health, shows the number and starts the flash.
    void TakeDamage(float damage, bool isCritical);

private:
    Routine PlayDamageAnimation();

    Define::CreatureState _creatureState = Define::CreatureState::Moving;
    RoutineHandle _flash;
};
