#pragma once

#include "battle/BaseController.h"

// The safe circle around its node. A player whose body leaves it is hurt at once, and again every second until
// the body is back over the ring.
// Attributes: radius (at scale 1).
class SaftyZoneController : public BaseController {
public:
    // In world units.
    float Radius() const { return _radius * GetNode().WorldScale().x; }

    void Configure(const Markup& markup) override;
    void OnPhysicsStep() override;

private:
    Routine CoStartDotDamage();

    float _radius = 1;
    RoutineHandle _coDotDamage;
    // The player's body overlaps the area, as it does at the start.
    bool _isOverlapping = true;
};
