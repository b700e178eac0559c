/*
 * Chooses and drives the motion of one projectile. Create picks the Flight for a skill type; the
 * controller then calls Begin once, Advance at each physics step and Touch for a creature that it
 * meets. A flight ends itself through Finish, which goes back to the controller. Time is counted
 * in physics steps and not read from a clock.
 */
#include "battle/projectiles/Flight.h"

#include "battle/creatures/CreatureController.h"
#include "battle/projectiles/AimedFlights.h"
#include "battle/projectiles/ProjectileController.h"
#include "battle/projectiles/RoamingFlights.h"
#include "battle/projectiles/StraightFlights.h"
#include "engine/core/Clock.h"
#include "engine/physics/Body.h"
#include "engine/scene/Node.h"

namespace {

constexpr float MAX_SECONDS = 5;

} // namespace

std::unique_ptr<Flight> Flight::Create(Define::SkillType type, const Launch& launch) {
    using Type = Define::SkillType;
    // clang-format off
    switch (type) {
    case Type::EnergyBolt:           return std::make_unique<BouncingFlight>(launch);
    case Type::Shuriken:             return std::make_unique<SpinningFlight>(launch);
    case Type::IcicleArrow:
    case Type::MonsterSkill_01:
    case Type::SpinShot:
    case Type::CircleShot:           return std::make_unique<PiercingFlight>(launch);
    case Type::EgoSword:
    case Type::StormBlade:
    case Type::ActiveStormBlade:     return std::make_unique<TimedFlight>(launch);
    case Type::Meteor:               return std::make_unique<FallingFlight>(launch);
    case Type::ChainLightning:       return std::make_unique<BeamFlight>(launch);
    case Type::WindCutter:           return std::make_unique<BoomerangFlight>(launch);
    case Type::PhotonStrike:         return std::make_unique<HomingFlight>(launch);
    case Type::ComboShot:            return std::make_unique<AmbushFlight>(launch);
    case Type::PoisonField:
    case Type::ActivePoisonField:    return std::make_unique<FieldFlight>(launch, "PoisonFieldEffect");
    case Type::ActiveIceField:       return std::make_unique<FieldFlight>(launch, "IceFieldEffect");
    case Type::ActiveBlackBoxField:  return std::make_unique<FieldFlight>(launch, "BlackBoxFieldEffect");
    case Type::ActiveEarthWakeField: return std::make_unique<FieldFlight>(launch, "EarthWakeFieldEffect");
    case Type::ActiveCharging:
    case Type::ActiveEletronField:   return std::make_unique<FieldFlight>(launch, "EletronFieldEffect");
    // A type without a case gets the base flight, which never ends itself before MAX_SECONDS.
    default:                         return std::make_unique<Flight>(launch);
    }
    // clang-format on
}

// _body is built from _node, so _node must stay declared before it. The attack is read now because
// the owner may be gone by the time of a hit; without an owner it is 0.
Flight::Flight(const Launch& launch)
    : _node(launch.Projectile.GetNode()), _body(_node.GetOrAdd<Body>()), _owner(launch.Owner), _start(launch.Start),
      _target(launch.Target), _direction(launch.Direction), _projectile(launch.Projectile),
      _ownerAtk(launch.Owner ? launch.Owner->Atk() : 0) {}

void Flight::Advance() {
    if (HasLasted(MAX_SECONDS))
        return Finish();
    // _steps goes up only after Step, so within Step it counts the steps already completed and is
    // 0 the first time. That is why flights that place themselves by time use Age() plus one step.
    Step();
    ++_steps;
}

// A shot whose creature has gone still strikes as hard as that creature would have.
void Flight::Touch(CreatureController& creature) {
    // OnTouch may finish the flight or turn it, and the hit still follows. This works because the
    // controller keeps the Flight object after the projectile is put away.
    OnTouch(creature);
    // With the owner gone, an attack of 10 and a DamageMultiplier of 0.5 pass 15. While the owner
    // is there, 0 is passed.
    Skill().Hit(creature, _owner, _owner ? 0 : _ownerAtk * (1 + Row().DamageMultiplier));
}

SkillBase& Flight::Skill() const {
    return _projectile.LaunchingSkill();
}

const Data::SkillData& Flight::Row() const {
    return Skill().SkillData;
}

float Flight::Age() const {
    return _steps * Clock::PHYSICS_STEP;
}

bool Flight::HasLasted(float seconds) const {
    // Compares whole steps, so a rounding error in the division cannot shift the end by a step: at
    // 0.02 seconds a step, 0.5 seconds are 25 steps. Zero seconds have lasted from the start.
    return _steps >= RoundToInt(seconds / Clock::PHYSICS_STEP);
}

void Flight::FlyAlong(Vec2 direction, float speed) {
    // Kept up to date because later turns start from it, as in homing and bouncing.
    _direction = direction;
    Face(direction);
    _body.Velocity = direction * speed;
}

void Flight::Face(Vec2 direction) {
    _node.SetRotation(AngleOf(direction) - 90);
}

bool Flight::GlideTo(Vec2 point, float speed) {
    // Measured before the move, so the arrival is reported by a later call than the one that makes
    // the last move. A shot that starts on the point gets true at once.
    const bool hasArrived = Distance(_node.Position(), point) < 1e-3f;
    if (!hasArrived)
        _body.MovePosition(MoveTowards(_node.Position(), point, speed * Clock::PHYSICS_STEP));
    return hasArrived;
}

// Puts the projectile away but does not destroy this object, so the caller may still finish its
// work. A second call has no effect on a projectile that is no longer live.
void Flight::Finish() {
    _projectile.DestroyProjectile();
}
