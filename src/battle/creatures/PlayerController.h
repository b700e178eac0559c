#pragma once

#include "battle/creatures/CreatureController.h"
#include "engine/core/Event.h"

struct ContinueData;

// The creature that the player steers. Its stats live in the run's snapshot, so saving the game saves the run. A won
// run still gains what reaches the player until it is settled; once halted it gains nothing more, since the snapshot
// by then belongs to the next run.
class PlayerController : public CreatureController {
public:
    // After every change of experience, souls or kills.
    Event<> OnPlayerDataUpdated;
    // Once for a gain of experience, however many levels it passes.
    Event<> OnPlayerLevelUp;
    // After each hit from the dusk outside the safe ring, and no other.
    Event<> OnPlayerDamaged;
    // In each frame in which the player has moved.
    Event<> OnPlayerMove;
    // Health has run out and no support skill saves the player.
    Event<> OnPlayerDead;

    // The rates and bonuses (CriRate, AttackRate, SkillRefreshCount, ...), to read and to change. Call UpdatePlayerStat
    // after changing a rate of health, attack or speed. Whatever has a setter below is changed through that.
    ContinueData& Stats() const;
    // Works out health, attack and speed afresh. Their rates count twice over.
    void UpdatePlayerStat();

    float Hp() const override;
    // No higher than MaxHp.
    void SetHp(float hp) override;
    float MaxHp() const override;
    float Atk() const override;
    float MoveSpeed() const override;

    int Level() const;
    // The experience of the whole run. Setting it gains the levels that it reaches.
    float Exp() const;
    void SetExp(float exp);
    // The progress within the level, from 0 to 1.
    float ExpRatio() const;
    int KillCount() const;
    void SetKillCount(int count);
    // Always a whole number.
    float SoulCount() const;
    void SetSoulCount(float count);

    Vec2 PlayerCenterPos() const { return CenterPosition(); }
    // The unit vector of the last movement, along which skills are aimed; up at first.
    Vec2 PlayerDirection() const { return _direction; }
    Vec2 MoveDir() const { return _moveDir; }
    // Faces left or right by the vector's x.
    void UpdatePlayerDirection(Vec2 direction);

    // Puts the player there at once, or as near as the walls allow.
    void MoveTo(Vec2 position);
    // Tumbles five units that way, at most once in ten seconds.
    void Roll(Vec2 direction);
    // From 0 just after a roll to 1 when the next is allowed.
    float RollReadiness() const;
    // Passes through monsters for a second.
    void StartSelfInvincibility();
    // The bubble of light around a player who is being revived or shielded.
    void ShowShield(bool shown);

    // `amount` is a share of the full health.
    void Healing(float amount, bool isEffect = true);
    // Heals fully, kills the plain monsters, and adds to the rates of speed and attack.
    void Resurrection(float moveSpeed = 0, float atkRate = 0);
    // For a run that is lost, given up or settled: no skill casts again, nothing regenerates, and nothing more is
    // gained.
    void Halt();
    bool IsHalted() const { return _isHalted; }

    void OnDamaged(BaseController* attacker, SkillBase* skill = nullptr, float damage = 0) override;
    void OnDead() override;
    void OnSafetyZoneExit(BaseController* attacker);
    void OnSafetyZoneEnter();

    bool Init() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void InitCreatureStat(bool isFullHp) override;
    void OnSpawned() override;
    void InitSkill() override;
    void OnHealthGone() override;
    void LoadSkill();
    void ApplyRates();
    void MovePlayer();
    void CollectEnv();
    Routine CoSelfRecovery();
    Routine CoRoll(Vec2 direction);
    Routine CoSelfInvincibility();
    Routine CoSelfInvincibilityEnd();

    Node* _indicator = nullptr;
    Node* _shield = nullptr;
    Vec2 _moveDir{0};
    Vec2 _direction{0, 1};
    RoutineHandle _roll;
    RoutineHandle _invincibility;
    double _lastRollTime = -1e9;
    bool _isHalted = false;
};
