// The player's life in the arena: moving, collecting, being hurt and healed. Stats and levels are in PlayerStats.cpp,
// and the skills of a run's start in PlayerSkills.cpp.

#include "battle/creatures/PlayerController.h"

#include "battle/CameraController.h"
#include "battle/Map.h"
#include "battle/ObjectManager.h"
#include "battle/creatures/CreatureSprite.h"
#include "battle/drops/DropItemController.h"
#include "battle/drops/GridController.h"
#include "battle/skills/Effect.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillBook.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "framework/Managers.h"
#include "platform/Device.h"
#include "state/GameManager.h"

REGISTER_COMPONENT(PlayerController);

namespace {

constexpr float ROLL_DISTANCE = 5;
constexpr float ROLL_DURATION = 0.4f;
constexpr float ROLL_COOLDOWN = 10;
constexpr float DUSK_DAMAGE_SHARE = 0.1f;
constexpr float ITEM_COLLECT_DIST = 4;
constexpr float REVIVAL_HEAL = 9999;
// Pure and opaque, whatever the safe ring had made of the sprite.
constexpr Color DASH_TINT{1, 0, 0, 1};

} // namespace

void PlayerController::UpdatePlayerDirection(Vec2 direction) {
    // Moving straight up or down, or not at all, keeps the last facing. Pictures face left, so
    // going right needs the flip.
    if (direction.x != 0)
        Sprite->FlipX = direction.x > 0;
}

void PlayerController::Roll(Vec2 direction) {
    if (_roll.IsRunning() || RollReadiness() < 1)
        return;
    // The cooldown counts from the start of the roll, so its 0.4 seconds are part of the ten.
    _lastRollTime = Clock::Time();
    _roll = StartRoutine(CoRoll(Normalized(direction)));
}

float PlayerController::RollReadiness() const {
    // Four seconds after a roll this is 0.4. The far past in which _lastRollTime begins makes the
    // first roll ready at once.
    return Clamp01(static_cast<float>(Clock::Time() - _lastRollTime) / ROLL_COOLDOWN);
}

void PlayerController::StartSelfInvincibility() {
    // Starts the second afresh; an earlier routine left running would make the player solid again
    // too soon.
    _invincibility.Stop();
    _invincibility = StartRoutine(CoSelfInvincibility());
}

void PlayerController::ShowShield(bool shown) {
    _shield->SetActive(shown);
}

void PlayerController::Healing(float amount, bool isEffect) {
    // A share of 0.1 with 200 health and a bonus rate of 1.5 heals 30.
    const float heal = MaxHp() * amount * Stats().HealBonusRate;
    // Also keeps a player without regeneration from showing a zero every second.
    if (heal <= 0 || _isHalted)
        return;
    SetHp(Hp() + heal);
    Managers::Object().ShowDamageFont(CenterPosition(), 0, heal, false);
    if (isEffect)
        Effect::PlayOn("HealEffect", GetNode());
}

void PlayerController::Resurrection(float moveSpeed, float atkRate) {
    // Far more than full, and the number shows all of it. Health may have fallen far below zero first.
    SetHp(std::max(Hp(), 0.f));
    Healing(REVIVAL_HEAL);
    Managers::Object().KillAllMonsters();
    Effect::PlayOn("Revival", GetNode());
    Stats().MoveSpeedRate += moveSpeed;
    Stats().AttackRate += atkRate;
    // The rates just added reach speed and attack only through this call.
    UpdatePlayerStat();
    StartRoutine(CoSelfInvincibilityEnd());
}

void PlayerController::Halt() {
    // Stopping the routines ends the regeneration; the flag turns away Healing that is called from
    // elsewhere.
    _isHalted = true;
    StopAllRoutines();
    Skills->StopSkills();
}

void PlayerController::OnDamaged(BaseController* attacker, SkillBase* skill, float damage) {
    const GameManager& game = Managers::Game();
    if (game.IsGameEnd)
        return;
    // A creature's own attack replaces the amount passed in. Attack 10 does 10 on touch, and 15
    // with a skill whose multiplier is 0.5: here the multiplier is added to 1, unlike in a
    // monster's OnDamaged. The passed amount counts when the attacker is null or no creature.
    if (const auto* creature = dynamic_cast<CreatureController*>(attacker))
        damage = creature->Atk() * (1 + (skill ? skill->SkillData.DamageMultiplier : 0));
    if (game.CameraController)
        game.CameraController->Shake();
    World::Get<Device>().Vibrate();
    // A reduction of 0.2 takes a fifth off, from dusk damage as well.
    TakeDamage(damage * (1 - Stats().DamageReduction), false);
}

void PlayerController::OnDead() {
    OnPlayerDead.Raise();
}

void PlayerController::OnSafetyZoneExit(BaseController* attacker) {
    if (Managers::Game().IsGameEnd)
        return;
    OnDamaged(attacker, nullptr, MaxHp() * DUSK_DAMAGE_SHARE);
    Sprite->Tint = Colors::WHITE.WithAlpha(0.5f);
    OnPlayerDamaged.Raise();
}

void PlayerController::OnSafetyZoneEnter() {
    Sprite->Tint = Colors::WHITE;
}

bool PlayerController::Init() {
    ObjectType = Define::ObjectType::Player;
    _indicator = &GetNode().Require("Indicator");
    _shield = &GetNode().Require("Shield");
    return CreatureController::Init();
}

void PlayerController::OnSpawned() {
    GameManager& game = Managers::Game();
    // Only notes the direction; OnFrame does the moving, so several changes within a frame do not
    // add up to several steps.
    game.OnMoveDirChanged.Subscribe(this, [this](Vec2 direction) { _moveDir = direction; });
}

void PlayerController::OnStart() {
    // Without creature data the player is switched off before regeneration, skills and saving are
    // set up.
    if (!CreatureData)
        return SetEnabled(false);
    StartRoutine(CoSelfRecovery());
    Stats().isContinue() ? LoadSkill() : InitSkill();
    // Only now may a save take the book in place of the snapshot's.
    Managers::Game().OnSnapshot.Subscribe(this, [this](ContinueData& snapshot) {
        snapshot.SavedBattleSkill = Skills->SavedBattleSkill;
        snapshot.SavedSupportSkill = Skills->SupportSkills;
    });
}

void PlayerController::OnFrame() {
    // Nothing moves or is collected while time stands still. MoveTo and CollectEnv both need the
    // map.
    if (Clock::Delta() == 0 || !Managers::Game().CurrentMap)
        return;
    UpdatePlayerDirection(_moveDir);
    // A roll sets the position itself from where it started, so walking at the same time would
    // fight with it.
    if (!_roll.IsRunning())
        MovePlayer();
    CollectEnv();
}

void PlayerController::OnHealthGone() {
    if (Managers::Game().IsGameEnd)
        return;
    auto& supports = Skills->SupportSkills;
    const auto revival = std::find_if(supports.begin(), supports.end(), [](const Data::SupportSkillData& support) {
        return support.SupportSkillName == Define::SupportSkillName::Resurrection;
    });
    if (revival == supports.end())
        return OnDead();
    // Copied because erasing destroys the entry, whose rates are still needed. One entry is used
    // up for each revival, so a second one would save the player again.
    const Data::SupportSkillData used = *revival;
    supports.erase(revival);
    Resurrection(used.MoveSpeedRate, used.AtkRate);
    Skills->OnSkillBookChanged();
}

void PlayerController::MovePlayer() {
    const bool isMoving = _moveDir != Vec2(0) && MoveSpeed() > 0;
    Sprite->SetWalking(isMoving);
    if (!isMoving)
        return;
    // Standing still leaves the last direction for aiming, and a vector that normalises to zero is
    // not taken, so the direction keeps its unit length.
    if (const Vec2 direction = Normalized(_moveDir); direction != Vec2(0))
        _direction = direction;
    _indicator->LocalRotation = AngleOf(_direction) - 90;
    // Uses the vector as it came, not the unit one: a length of 0.5 walks at half speed.
    MoveTo(Position() + _moveDir * MoveSpeed() * Clock::Delta());
}

// The player is put in place rather than pushed there, so the walls are minded here.
void PlayerController::MoveTo(Vec2 position) {
    const Rect floor = Managers::Game().CurrentMap->Walkable();
    // Keeps the whole collider inside: on a floor from -10 to 10, a radius of 0.5 holds the centre
    // between -9.5 and 9.5.
    SetPosition(glm::clamp(position, floor.Min + ColliderRadius(), floor.Max - ColliderRadius()));
    OnPlayerMove.Raise();
}

// The search covers the cells around the player and no more, however far a bonus would let gems be picked.
void PlayerController::CollectEnv() {
    const float bonus = Stats().CollectDistBonus;
    const float range = ITEM_COLLECT_DIST + 0.5f;
    // The grid only narrows the choice; each drop's own reach then decides by exact distance.
    for (DropItemController* drop : Managers::Game().CurrentMap->Grid->GatherObjects(Position(), range))
        if (Distance(drop->Position(), Position()) <= drop->Reach(bonus))
            drop->GetItem();
}

Routine PlayerController::CoSelfRecovery() {
    for (;;) {
        co_await Wait::Seconds(1);
        // The rate is read anew each second, so a change made during the run counts from the next
        // tick.
        Healing(Stats().HpRegen, false);
    }
}

Routine PlayerController::CoRoll(Vec2 direction) {
    const Vec2 start = Position();
    const float turn = direction.x > 0 ? -360 : 360;
    Effect::Play("RollDust", start);
    for (float t = 0; t < 1;) {
        co_await Wait::Frame();
        // Capping at 1 makes the last frame land exactly on the full distance, whatever the frame
        // rate. Halfway, after 0.2 seconds, the player is 2.5 units on and half turned over,
        // unless a wall holds it back.
        t = std::min(t + Clock::Delta() / ROLL_DURATION, 1.f);
        MoveTo(start + direction * ROLL_DISTANCE * t);
        Sprite->Tilt = turn * t;
    }
    Sprite->Tilt = 0;
}

Routine PlayerController::CoSelfInvincibility() {
    // As a trigger the collider still notices overlaps but no longer pushes against bodies, which
    // lets the player through the crowd.
    Collider->SetTrigger(true);
    Sprite->Tint = DASH_TINT;
    Sprite->Tilt = Sprite->FlipX ? -5 : 5;
    co_await Wait::Seconds(1);
    Collider->SetTrigger(false);
    Sprite->Tint = Colors::WHITE;
    Sprite->Tilt = 0;
}

Routine PlayerController::CoSelfInvincibilityEnd() {
    // Touches neither the collider nor the damage taken, whatever its name says; it only hides the
    // shield after two seconds.
    co_await Wait::Seconds(2);
    ShowShield(false);
}
