#include "battle/projectiles/RoamingFlights.h"

#include "battle/creatures/MonsterController.h"
#include "battle/skills/Hero.h"
#include "battle/skills/Targets.h"
#include "engine/core/Clock.h"
#include "engine/physics/Body.h"
#include "engine/tween/Ease.h"
#include "framework/Extension.h"

namespace {

// The throw would take a second, but the drift takes over before it has quite ended and carries one unit further.
constexpr float THROW_SECONDS = 1;
constexpr float DRIFT_START = 0.7f;
constexpr float DRIFT_SECONDS = 1.8f;
constexpr float RETURN_SPEED_FACTOR = 4;

constexpr float HOMING_SECONDS = 3;
// Degrees a second, when the prey is straight to one side.
constexpr float HOMING_TURN_RATE = 1000;

constexpr float AMBUSH_SPREAD_SECONDS = 0.5f;

} // namespace

float BoomerangFlight::DistanceOut(float seconds) const {
    const float thrown = Row().ProjSpeed * Eased(Ease::OutExpo, std::min(seconds, DRIFT_START) / THROW_SECONDS);
    return Lerp(thrown, Row().ProjSpeed + 1, Clamp01((seconds - DRIFT_START) / DRIFT_SECONDS));
}

void BoomerangFlight::Step() {
    _inside.Step(Skill(), _owner);
    if (!HasLasted(Row().Duration))
        return _body.MovePosition(_start + _direction * DistanceOut(Age() + Clock::PHYSICS_STEP));

    // The player keeps moving, so being within a step counts as being caught.
    const Vec2 home = Hero().PlayerCenterPos();
    const float speed = RETURN_SPEED_FACTOR * Row().ProjSpeed;
    if (Distance(_node.Position(), home) <= speed * Clock::PHYSICS_STEP)
        Finish();
    else
        GlideTo(home, speed);
}

void HomingFlight::Begin() {
    const Targets::List found = Targets::InView(1);
    if (found.empty())
        return Finish();
    _prey = found.front().Get();
    _spin = 0;
    // Whichever way the object points: up when it is new, and where its last flight left it when back from its pool.
    FlyAlong(Direction(_node.Rotation() + 90), Row().ProjSpeed);
}

void HomingFlight::Step() {
    if (HasLasted(HOMING_SECONDS))
        return Finish();
    // Forgotten for good, since its pool may bring it back somewhere else. The shot flies on as it was, still
    // turning as fast as it last turned, though its way no longer follows.
    if (!Extension::IsValid(_prey)) {
        _prey = nullptr;
        _body.AngularVelocity = _spin;
        return;
    }
    const Vec2 toPrey = Normalized(_prey->CenterPosition() - _node.Position());
    _spin = HOMING_TURN_RATE * (_direction.x * toPrey.y - _direction.y * toPrey.x);
    FlyAlong(Rotated(_direction, _spin * Clock::PHYSICS_STEP), Row().ProjSpeed);
}

void AmbushFlight::Begin() {
    _post = _owner->CenterPosition() + _direction * Row().ProjRange;
    Face(_direction);
}

void AmbushFlight::Step() {
    if (_hasSprung)
        return;
    if (!HasLasted(AMBUSH_SPREAD_SECONDS))
        return _body.MovePosition(Lerp(_start, _post, (Age() + Clock::PHYSICS_STEP) / AMBUSH_SPREAD_SECONDS));
    // It waits there still pointing outward, and turns to the player only as it is released.
    _hasSprung = HasLasted(Row().Duration);
    if (_hasSprung)
        FlyAlong(Normalized(Hero().CenterPosition() - _node.Position()), Row().ProjSpeed);
}
