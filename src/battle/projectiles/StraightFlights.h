#pragma once

#include "battle/projectiles/Flight.h"

// Flies straight for the row's Duration.
class TimedFlight : public Flight {
public:
    using Flight::Flight;

private:
    void Step() override;
};

// Flies straight, passes through NumPenerations creatures and stops in the next.
class PiercingFlight : public Flight {
public:
    using Flight::Flight;

private:
    void OnTouch(CreatureController& creature) override;

    int _touches = 0;
};

// Flies straight, and NumBounce times glances off a creature toward one of the nearer monsters ahead.
class BouncingFlight : public Flight {
public:
    using Flight::Flight;

private:
    void OnTouch(CreatureController& creature) override;
    virtual void Head(Vec2 direction, float speed) { FlyAlong(direction, speed); }

    int _touches = 0;
};

// Bounces as well, but it spins, so it is never turned to face its way: one back from its pool keeps the turn it had.
class SpinningFlight : public BouncingFlight {
public:
    using BouncingFlight::BouncingFlight;

    void Begin() override { Head(_direction, Row().ProjSpeed); }

private:
    void Head(Vec2 direction, float speed) override;
};
