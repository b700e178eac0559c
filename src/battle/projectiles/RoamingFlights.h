#pragma once

#include "battle/projectiles/StraightFlights.h"
#include "battle/skills/Occupants.h"

// Shoots out to a distance of ProjSpeed, drifts there until Duration is up and comes back to the player. Whatever
// stays in it is hit again every second.
class BoomerangFlight : public Flight {
public:
    using Flight::Flight;

private:
    void Begin() override {}
    void Step() override;
    void OnTouch(CreatureController& creature) override { _inside.Add(creature); }
    void OnLeave(const Collider& collider) override { _inside.Remove(collider); }
    float DistanceOut(float seconds) const;

    Occupants _inside;
};

// Sets off along its up axis and curves toward a random monster in view, and ends after three seconds. Once that
// monster is gone it flies straight on until then, and keeps the spin of its last turn.
class HomingFlight : public PiercingFlight {
public:
    using PiercingFlight::PiercingFlight;

private:
    void Begin() override;
    void Step() override;

    Handle<CreatureController> _prey;
    // Degrees a second.
    float _spin = 0;
};

// Takes up a place ProjRange from its owner, waits there facing away until Duration is up and then flies at the
// player.
class AmbushFlight : public Flight {
public:
    using Flight::Flight;

private:
    void Begin() override;
    void Step() override;

    Vec2 _post{0};
    bool _hasSprung = false;
};
