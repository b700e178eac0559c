/*
 * Fires the boss's shots through Launch, at angles in degrees. The ring goes out in one go, while
 * the cone and the spiral wait before each shot. Those two take their aim before the first wait,
 * so they do not follow a player who moves.
 */
#include "battle/patterns/ShotPatterns.h"

namespace {

// How far from the boss's centre a ring's or a cone's shots appear.
constexpr float MUZZLE_DISTANCE = 1;

constexpr float CONE_DEGREES = 60;
constexpr int CONE_SHOTS = 10;
constexpr float CONE_INTERVAL = 0.1f;

} // namespace

Routine RingPattern::CoTurn() {
    Brace();
    for (int i = 0; i < SkillData.NumProjectiles; ++i)
        Launch(Direction(90 + 360.f * i / SkillData.NumProjectiles), MUZZLE_DISTANCE);
    co_await CoRest();
}

Routine ConeShot::CoTurn() {
    const Vec2 forward = TowardPlayer();
    Brace();
    for (int i = 0; i < CONE_SHOTS; ++i) {
        co_await Wait::Seconds(CONE_INTERVAL);
        // Dividing by one less than the count puts a shot on both edges: -30 degrees for i = 0 and
        // +30 for i = 9.
        Launch(Rotated(forward, CONE_DEGREES * i / (CONE_SHOTS - 1) - CONE_DEGREES / 2), MUZZLE_DISTANCE);
    }
    co_await CoRest();
}

Routine SpinShot::CoTurn() {
    const float start = AngleOf(TowardPlayer());
    Brace();
    for (int shot = 1; shot <= SkillData.NumProjectiles + 1; ++shot) {
        co_await Wait::PhysicsStep();
        Launch(Direction(start + SkillData.RoatateSpeed * shot), 0);
    }
    co_await CoRest();
}
