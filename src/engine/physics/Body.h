#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

class b2Body;

// Lets physics move a node. The colliders on the node and under it belong to the body. There is no gravity, friction
// or momentum: solids push a dynamic body aside, but it keeps the velocity that it was given. Code may move or turn
// the node at any time, and the body is there at the next step.
//
// Attributes: type (Dynamic), mass (1; the heavier body yields less).
class Body : public Component {
public:
    NESTED_ENUM(Type, Static, Kinematic, Dynamic);

    explicit Body(Type type = Type::Dynamic, float mass = 1) : _type(type), _mass(mass) {}

    // Units and degrees a second. Hiding the node sets both to zero.
    Vec2 Velocity{0};
    float AngularVelocity = 0;

    // The next step heads for this point instead of following Velocity. Solids in the way still stop the body.
    void MovePosition(Vec2 target) { _target = target; }

    // How far the last step moved the node within its parent.
    Vec2 Stride() const { return _stride; }

    // Ends the body's contacts; those that still hold begin anew. Bodies that are not dynamic cost next to nothing.
    void SetType(Type type);

    // A body that is not simulated stands still, and its colliders touch nothing.
    bool IsSimulated() const { return _isSimulated; }
    void SetSimulated(bool simulated);

    void Configure(const Markup& markup) override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    friend class Collider;
    friend class PhysicsWorld;

    void ApplyMass();
    void FollowNode();
    void BeforeStep();
    void AfterStep();
    void Interpolate(float stepFraction);

    Type _type;
    float _mass;
    bool _isSimulated = true;
    b2Body* _body = nullptr;
    int _index = -1;
    std::optional<Vec2> _target;
    // Where the body and the node last agreed.
    Vec2 _position{0};
    float _rotation = 0;
    Vec2 _steppedLocalPosition{0};
    Vec2 _stride{0};
};
