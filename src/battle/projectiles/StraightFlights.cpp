/*
 * Ends or turns straight shots, by time or by the number of creatures touched. Flight::Touch calls
 * OnTouch before it deals the hit, so the creature that uses up the count is still hit.
 */
#include "battle/projectiles/StraightFlights.h"

#include "battle/ObjectManager.h"
#include "battle/creatures/MonsterController.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/scene/Node.h"
#include "framework/Managers.h"

namespace {

constexpr float BOUNCE_RADIUS = 5.5f;
constexpr float BOUNCE_DEGREES = 240;

} // namespace

void TimedFlight::Step() {
    if (HasLasted(Row().Duration))
        Finish();
}

void PiercingFlight::OnTouch(CreatureController&) {
    // With NumPenerations at 2, the first two touches pass and the third finishes; at 0 the first
    // does.
    if (++_touches > Row().NumPenerations)
        Finish();
}

void BouncingFlight::OnTouch(CreatureController& creature) {
    if (++_touches > Row().NumBounce)
        return Finish();

    std::vector<Vec2> offsets;
    for (const auto* monster : Managers::Object().GetFindMonstersInFanShape(creature.CenterPosition(), _direction,
                                                                            BOUNCE_RADIUS, BOUNCE_DEGREES))
        offsets.push_back(monster->GetNode().Position() - _node.Position());
    if (offsets.empty())
        return Finish();

    // The half is rounded up: five offsets give a bound of 3, and a single one gives 1 where plain
    // halving would give 0.
    const auto picked = offsets.begin() + Random::Range(0, static_cast<int>(offsets.size() + 1) / 2);
    // Puts at picked the offset that a full sort by distance would put there, so the random index
    // becomes a rank by nearness.
    std::nth_element(offsets.begin(), picked, offsets.end(),
                     [](Vec2 a, Vec2 b) { return LengthSquared(a) < LengthSquared(b); });
    Head(Normalized(*picked), Row().BounceSpeed);
}

void SpinningFlight::Head(Vec2 direction, float speed) {
    _direction = direction;
    _body.Velocity = direction * speed;
}
