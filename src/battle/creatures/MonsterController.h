#pragma once

#include "battle/creatures/CreatureController.h"
#include "engine/core/Event.h"
#include "engine/physics/ContactHandler.h"

// A plain monster. It chases the player, hurts ten times a second while they touch, and is pushed back by hits. It
// dies, counts and drops once, ignores whatever hits it afterwards, and shrinks away back to its pool.
// Attributes: template (the effect of its death).
class MonsterController : public CreatureController, public ContactHandler {
public:
    // The health of an elite or a boss may have changed: in its first frame, after each hit, and at its death.
    Event<MonsterController&> MonsterInfoUpdate;
    // It has died and shrunk away.
    Event<> OnBossDead;

    float Hp() const override { return _hp; }
    void SetHp(float hp) override { _hp = hp; }
    float MaxHp() const override { return _maxHp; }
    float Atk() const override { return _atk; }
    float MoveSpeed() const override { return _moveSpeed; }

    // Takes the player's attack times the skill's multiplier, which may be critical if the player is the attacker.
    void OnDamaged(BaseController* attacker, SkillBase* skill = nullptr, float damage = 0) override;
    void OnDead() final;

    void Configure(const Markup& markup) override;
    bool Init() override;
    void OnPhysicsStep() override;
    void OnContactBegin(::Collider& other) override;
    void OnContactEnd(::Collider& other) override;

protected:
    void InitCreatureStat(bool isFullHp) override;
    void OnSpawned() override;
    // Counts the kill and leaves the drops.
    virtual void Reward();

private:
    bool IsPlain() const { return ObjectType == Define::ObjectType::Monster; }
    bool WaitsInJam(Vec2 toPlayer);
    void InvokeMonsterData();
    Routine CoAnnounce();
    Routine CoContactDamage();
    Routine CoKnockBack();

    std::string _deathEffect;
    Vec2 _fullScale{1};
    float _hp = 0;
    float _maxHp = 0;
    float _atk = 0;
    float _moveSpeed = 0;
    // How many steps in a row it has been stuck far from the player.
    int _jammedSteps = 0;
    RoutineHandle _coDotDamage;
    RoutineHandle _knockbackRoutine;
};
