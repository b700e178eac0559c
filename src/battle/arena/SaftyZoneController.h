#pragma once

#include "battle/BaseController.h"

// The safe circle around its node. A player outside it is hurt at once, and again every second.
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
};
