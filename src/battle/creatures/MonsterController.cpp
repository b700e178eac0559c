/*
 * Carries a monster from its spawn to its return to the pool. OnSpawned resets, places and arms
 * it, OnPhysicsStep steers it towards the player, contacts start and stop a damage routine, and
 * OnDamaged and OnDead deal with hits and death. The creature state ties these together: the
 * physics step reads from it whether to chase or to be pushed away. Elites and bosses take the
 * same path, but are not knocked back and report their health through MonsterInfoUpdate.
 */
#include "battle/creatures/MonsterController.h"

#include "battle/Chance.h"
#include "battle/Map.h"
#include "battle/ObjectManager.h"
#include "battle/creatures/CreatureSprite.h"
#include "battle/creatures/PlayerController.h"
#include "battle/drops/Drops.h"
#include "battle/skills/Effect.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillBook.h"
#include "data/Util.h"
#include "engine/core/Clock.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/tween/Tween.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "state/GameManager.h"
#include "state/Saturate.h"

REGISTER_COMPONENT(MonsterController);

namespace {

using State = Define::CreatureState;

constexpr float NEAREST_SPAWN = 20;
constexpr float FARTHEST_SPAWN = 25;
constexpr float CONTACT_INTERVAL = 0.1f;
constexpr float SHRINK_TIME = 0.2f;

// A monster is jammed when it is out of sight and makes less than this share of its speed.
constexpr float JAM_DISTANCE = 26;
constexpr float JAM_PROGRESS = 0.5f;
constexpr int JAM_TRYING_STEPS = 3;
constexpr int JAM_WAITING_STEPS = 50;

} // namespace

void MonsterController::OnDamaged(BaseController* attacker, SkillBase* skill, float damage) {
    if (IsDead() || !IsLive())
        return;
    const PlayerController& player = *Managers::Object().Player;
    if (skill) {
        Managers::Sound().Play(Define::Sound::Effect, skill->SkillData.HitSoundLabel);
        // A skill's damage replaces the amount passed in and rests on the player's attack, whoever
        // the attacker is. With attack 50 and multiplier 1.2 a hit does 60, and a critical one at
        // CriDamage 1.5 does 90.
        damage = player.Atk() * skill->SkillData.DamageMultiplier;
    }
    const bool isCritical = attacker == &player && Chance::Value() <= player.Stats().CriRate;
    if (isCritical)
        damage *= player.Stats().CriDamage;
    // Credits the whole hit, even where it exceeds the health that was left.
    if (skill)
        skill->TotalDamage += std::max(damage, 0.f);

    TakeDamage(damage, isCritical);
    InvokeMonsterData();
    if (IsPlain() && !_knockbackRoutine.IsRunning())
        _knockbackRoutine = StartRoutine(CoKnockBack());
}

void MonsterController::OnDead() {
    if (IsDead() || !IsLive())
        return;
    SetCreatureState(State::Dead);
    // Contact damage has no check for death of its own, so without this a dying monster would go
    // on hurting the player.
    StopAllRoutines();
    // A boss's patterns end with it; a monster's shots go on until it has shrunk away.
    if (ObjectType == Define::ObjectType::Boss)
        Skills->StopSkills();
    RigidBody->SetSimulated(false);
    // Elites and bosses too drop to the plain size before they shrink away.
    GetNode().LocalScale = Vec2(1);
    InvokeMonsterData();
    if (!Managers::Game().IsGameEnd)
        Reward();

    Effect::Play(_deathEffect, Position());
    // The monster goes back only when the shrinking is over. OnBossDead is raised for every kind
    // of monster, and before Despawn, so listeners run while it is not yet handed back.
    Tween::Scale(GetNode(), Vec2(0), SHRINK_TIME).SetEase(Ease::InOutBounce).OnComplete([this] {
        OnBossDead.Raise();
        Managers::Object().Despawn(this);
    });
}

void MonsterController::Configure(const Markup& markup) {
    _deathEffect = markup.Require<std::string>("template");
}

bool MonsterController::Init() {
    ObjectType = Define::ObjectType::Monster;
    _fullScale = GetNode().LocalScale;
    return CreatureController::Init();
}

void MonsterController::OnPhysicsStep() {
    const PlayerController* player = Managers::Object().Player;
    if (!player || IsDead())
        return;
    const Vec2 position = Position();
    const Vec2 toPlayer = player->Position() - position;
    // Comes before the turn and the step, so a waiting monster neither faces the player anew nor
    // moves.
    if (WaitsInJam(toPlayer))
        return;
    Sprite->FlipX = toPlayer.x > 0;
    if (CreatureState() == State::Moving || CreatureState() == State::OnDamaged) {
        // Knockback is the same walk with a negative speed, so it leads straight away from the
        // player, wherever the hit came from. In other states the monster only turns.
        const float speed = CreatureState() == State::Moving ? _moveSpeed : -Define::KNOCKBACK_SPEED;
        RigidBody->MovePosition(position + Normalized(toPlayer) * speed * Clock::PHYSICS_STEP);
    }
}

void MonsterController::OnContactBegin(::Collider& other) {
    if (IsDead() || !other.GetNode().Get<PlayerController>())
        return;
    // A second touch would otherwise start a second routine beside the first and lose the handle
    // that stops it.
    _coDotDamage.Stop();
    _coDotDamage = StartRoutine(CoContactDamage());
}

void MonsterController::OnContactEnd(::Collider& other) {
    if (other.GetNode().Get<PlayerController>())
        _coDotDamage.Stop();
}

// The main stage's rows set the strength in every kind of battle. A boss does not grow with the waves.
void MonsterController::InitCreatureStat(bool) {
    const GameManager& game = Managers::Game();
    const Data::CreatureData& row = *CreatureData;
    const auto level = static_cast<float>(game.CurrentStageData().StageLevel);
    const float waveRate = ObjectType == Define::ObjectType::Boss ? 0 : game.CurrentWaveData().HpIncreaseRate;
    // With MaxHp 100, MaxHpBonus 10, level 3, HpRate 1 and a wave rate of 0.5, health is 1.5 * 130
    // = 195. The flag is ignored: health is always set to full.
    _hp = _maxHp = (waveRate + row.HpRate) * (row.MaxHp + row.MaxHpBonus * level);
    _atk = row.AtkRate * (row.Atk + row.AtkBonus * level);
    _moveSpeed = row.MoveSpeed * row.MoveSpeedRate;
}

void MonsterController::OnSpawned() {
    SetCreatureState(State::Moving);
    _jammedSteps = 0;
    // A monster that died while waiting in a jam is still kinematic. With the counter back at zero
    // WaitsInJam would see no change and would not undo that.
    RigidBody->SetType(Body::Type::Dynamic);
    RigidBody->SetSimulated(true);
    // The last death shrank the node to zero, so the size noted in Init is put back.
    GetNode().LocalScale = _fullScale;
    const GameManager& game = Managers::Game();
    SetPosition(Util::GenerateMonsterSpawnPosition(game.Player->PlayerCenterPos(), NEAREST_SPAWN, FARTHEST_SPAWN,
                                                   game.CurrentMap->Walkable().Max.x));
    Sprite->Arrive();

    Skills->ResetSkills();
    InitSkill();
    if (!CreatureData->SkillTypeList.empty())
        Skills->LevelUpSkill(Util::GetSkillTypeFromInt(CreatureData->SkillTypeList.front()));
    if (!IsPlain())
        StartRoutine(CoAnnounce());
}

void MonsterController::Reward() {
    GameManager& game = Managers::Game();
    game.Player->SetKillCount(AddCount(game.Player->KillCount(), 1));
    game.AddLifetimeCount(Define::MissionTarget::MonsterKill);
    game.AddMissionProgress(Define::MissionTarget::MonsterKill);

    // The rate is the share withheld: at 0.3, a draw below 0.3 leaves no gem.
    if (Chance::Value() >= game.CurrentWaveData().nonDropRate)
        if (const auto gem = game.GetGemInfo())
            SpawnGem(*gem, Position());
    if (Chance::Value() < Define::STAGE_SOULDROP_RATE)
        Managers::Object().Spawn<SoulController>(Position());
}

// The back of a huge crowd only squashes its front, and solving that is most of a frame. So a jammed monster stands
// firm for a moment before it tries again.
bool MonsterController::WaitsInJam(Vec2 toPlayer) {
    const bool wasWaiting = _jammedSteps >= JAM_TRYING_STEPS;
    // Only progress towards the player counts, so a monster that slides sideways along the crowd
    // is jammed too.
    const bool isJammed =
        LengthSquared(toPlayer) > JAM_DISTANCE * JAM_DISTANCE && CreatureState() == State::Moving &&
        glm::dot(RigidBody->Stride(), Normalized(toPlayer)) < JAM_PROGRESS * _moveSpeed * Clock::PHYSICS_STEP;
    // The counter runs from 0 to 52. The monster pushes at 0, 1 and 2, stands kinematic for the 50
    // steps from 3 to 52, then wraps to 0 and is dynamic again. If the player comes within
    // JAM_DISTANCE the counter falls to 0 and frees it at once.
    _jammedSteps = isJammed ? (_jammedSteps + 1) % (JAM_TRYING_STEPS + JAM_WAITING_STEPS) : 0;
    const bool isWaiting = _jammedSteps >= JAM_TRYING_STEPS;
    if (isWaiting != wasWaiting)
        RigidBody->SetType(isWaiting ? Body::Type::Kinematic : Body::Type::Dynamic);
    return isWaiting;
}

void MonsterController::InvokeMonsterData() {
    if (!IsPlain())
        MonsterInfoUpdate.Raise(*this);
}

// Whoever spawned it is listening by the next frame.
Routine MonsterController::CoAnnounce() {
    co_await Wait::Frame();
    InvokeMonsterData();
}

Routine MonsterController::CoContactDamage() {
    // Hurts first and waits afterwards, so a touch is felt at once. The player is looked up again
    // after each wait, and the loop ends when there is none.
    while (PlayerController* player = Managers::Object().Player) {
        player->OnDamaged(this, nullptr, _atk);
        co_await Wait::Seconds(CONTACT_INTERVAL);
    }
}

// Goes on running through the cooldown after the push. OnDamaged starts no second one meanwhile,
// so quick hits still hurt but cannot hold a monster in place.
Routine MonsterController::CoKnockBack() {
    SetCreatureState(State::OnDamaged);
    co_await Wait::Seconds(Define::KNOCKBACK_TIME);
    SetCreatureState(State::Moving);
    co_await Wait::Seconds(Define::KNOCKBACK_COOLTIME);
}
