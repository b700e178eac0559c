#pragma once

#include "battle/projectiles/Flight.h"

// Glides to the target and leaves a PoisonFieldEffect there; at once if it starts there.
class FieldFlight : public Flight {
public:
    // The evolved skill's field has the key with "_Final" added.
    FieldFlight(const Launch& launch, std::string_view fieldKey) : Flight(launch), _fieldKey(fieldKey) {}

private:
    void Begin() override { Step(); }
    void Step() override;

    std::string_view _fieldKey;
};

// Falls on the target, where its shadow grows, and explodes.
class FallingFlight : public Flight {
public:
    using Flight::Flight;

private:
    void Begin() override;
    void Step() override;
    void End() override;
    void Explode();

    Handle<Node> _shadow;
};

// A flash of lightning from the start to the target. It strikes at once, from the middle of that line to well beyond
// its end. The template's node Beam is drawn one unit long, along x.
class BeamFlight : public Flight {
public:
    using Flight::Flight;

private:
    void Begin() override;
    void Step() override;
};
