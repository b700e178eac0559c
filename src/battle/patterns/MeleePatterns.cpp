/*
 * Runs four boss turns as coroutines that wait with co_await, so one turn is spread over many
 * frames. Reach, speed and aiming time come from SkillData. The attack and the dash show a marker
 * first and take it away before they strike or rush.
 */
#include "battle/patterns/MeleePatterns.h"

#include "battle/creatures/CreatureSprite.h"
#include "battle/patterns/SkillRange.h"
#include "battle/skills/Effect.h"
#include "battle/skills/Hero.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"

namespace {

constexpr float SMASH_SECONDS = 0.7f;
constexpr float SMASH_SCALE_PER_UNIT = 0.3f;

constexpr float RUSH_ARRIVAL_DISTANCE = 0.3f;
// A rush that something holds up is given up this long after it should have arrived.
constexpr float RUSH_GRACE_SECONDS = 0.5f;

constexpr float PURSUIT_SECONDS = 3;

} // namespace

Routine BasicAttack::CoTurn() {
    const float radius = SkillData.ProjRange;
    // SetCircle takes a diameter, hence the doubling. It returns the time that the circle needs to
    // fill, and waiting just that long makes the blow land as the marker is full.
    const float warningSeconds = ShowMarker().SetCircle(2 * radius);
    PlayAnimation();
    co_await Wait::Seconds(warningSeconds);

    HideMarker();
    // The hero's position is read after the wait, so leaving the circle in time avoids the blow.
    // Touching its edge is enough to be hit: with a ProjRange of 3 and a collider radius of 0.5,
    // that is any centre distance under 4 minus 0.5.
    if (Distance(GetNode().Position(), Hero().CenterPosition()) < Hero().ColliderRadius() + radius)
        Hit(Hero(), Owner);
    Effect::PlayOn("BossSmashHitEffect", GetNode(), SMASH_SCALE_PER_UNIT * radius);
    co_await Wait::Seconds(SMASH_SECONDS);
    co_await CoRest();
}

Routine Charging::CoTurn() {
    Brace();
    Effect::PlayOn("ChargingWarning", GetNode());
    co_await CoRest();
}

Routine Dash::CoTurn() {
    const Handle<SkillRange> marker = &ShowMarker();
    Vec2 target;
    float elapsed = 0;
    do {
        const Vec2 toPlayer = Hero().CenterPosition() - GetNode().Position();
        // Worked out anew each frame, and the value of the last frame is what CoRush gets, so the
        // rush itself no longer follows the player. The loop tests at its end, which gives target
        // a value even when Duration is zero.
        target = Hero().CenterPosition() + Normalized(toPlayer) * SkillData.MaxCoverage;
        marker->SetInfo(toPlayer, Distance(GetNode().Position(), target));
        co_await Wait::Frame();
        elapsed += Clock::Delta();
    } while (elapsed < SkillData.Duration);

    HideMarker();
    PlayAnimation();
    co_await CoRush(target);
    Owner->Sprite->Play(CreatureSprite::Pose::Idle);
    co_await CoRest();
}

Routine Dash::CoRush(Vec2 target) {
    const float stride = SkillData.ProjSpeed * Clock::PHYSICS_STEP;
    // The test on stride avoids a division by zero when ProjSpeed is zero. For 12 units at a speed
    // of 10 this gives 1.2 seconds, and so a deadline 1.7 seconds from now.
    const float seconds = stride > 0 ? Distance(GetNode().Position(), target) / SkillData.ProjSpeed : 0;
    const double deadline = Clock::Time() + seconds + RUSH_GRACE_SECONDS;
    while (Distance(GetNode().Position(), target) > RUSH_ARRIVAL_DISTANCE && Clock::Time() < deadline) {
        BossBody().MovePosition(MoveTowards(GetNode().Position(), target, stride));
        co_await Wait::PhysicsStep();
    }
}

Routine Move::CoTurn() {
    PlayAnimation();
    for (int steps = RoundToInt(PURSUIT_SECONDS / Clock::PHYSICS_STEP); steps > 0; --steps) {
        // Drawn again at each physics step, so the goal shifts along the line behind the player
        // throughout the pursuit.
        const float beyond = Random::Range(SkillData.MinCoverage, SkillData.MaxCoverage);
        const Vec2 goal = Hero().CenterPosition() + TowardPlayer() * beyond;
        BossBody().MovePosition(MoveTowards(GetNode().Position(), goal, SkillData.ProjSpeed * Clock::PHYSICS_STEP));
        co_await Wait::PhysicsStep();
    }
}
