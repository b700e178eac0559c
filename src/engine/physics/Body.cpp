/*
 * Keeps a Box2D body and its node in agreement around every physics step. BeforeStep hands the
 * node's place and the wanted velocity to Box2D, AfterStep brings the outcome back, and
 * Interpolate shifts only what is drawn between steps. The last agreed place is remembered, so a
 * difference on either side shows which one has moved. The Box2D body is made when the component
 * is first shown, stays disabled while it is hidden, and goes when it is destroyed.
 */
#include "engine/physics/Body.h"

#include "engine/core/Clock.h"
#include "engine/physics/Box2d.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/scene/World.h"

REGISTER_COMPONENT(Body);

namespace {

b2BodyType ToBox2d(Body::Type type) {
    return type == Body::Type::Dynamic     ? b2_dynamicBody
           : type == Body::Type::Kinematic ? b2_kinematicBody
                                           : b2_staticBody;
}

} // namespace

void Body::SetType(Type type) {
    // The type is stored even without a Box2D body; OnShow makes the body from it later.
    if (std::exchange(_type, type) == type || !_body)
        return;
    _body->SetType(ToBox2d(type));
    // Changing the type makes Box2D work out the mass from the fixtures, so ours must be set
    // again.
    ApplyMass();
}

void Body::SetSimulated(bool simulated) {
    _isSimulated = simulated;
    _target.reset();
    _stride = Vec2(0);
    // A negative index means hidden, so a hidden body stays disabled whatever is asked for here.
    if (_body)
        _body->SetEnabled(simulated && _index >= 0);
}

void Body::Configure(const Markup& markup) {
    markup.Read("type", _type);
    markup.Read("mass", _mass);
}

void Body::OnShow() {
    PhysicsWorld& physics = World::Get<PhysicsWorld>();
    if (!_body) {
        b2BodyDef definition;
        definition.type = ToBox2d(_type);
        // Contacts cannot turn the body; only AngularVelocity does.
        definition.fixedRotation = true;
        _body = physics.CreateBody(definition);
        ApplyMass();
    }
    // Enlisting sets the index that SetSimulated reads, so it has to come first. OnHide keeps the
    // same order.
    PhysicsWorld::Enlist(physics._bodies, *this);
    SetSimulated(_isSimulated);
}

void Body::OnHide() {
    PhysicsWorld::Delist(World::Get<PhysicsWorld>()._bodies, *this);
    SetSimulated(_isSimulated);
    Velocity = GetNode().DrawOffset = Vec2(0);
    AngularVelocity = 0;
}

void Body::OnDestroy() {
    if (b2Body* body = std::exchange(_body, nullptr))
        body->GetWorld()->DestroyBody(body);
}

void Body::ApplyMass() {
    const b2MassData mass{_mass, {0, 0}, 0};
    _body->SetMassData(&mass);
}

void Body::FollowNode() {
    const Vec2 position = GetNode().Position();
    const float rotation = GetNode().Rotation();
    if (position == _position && rotation == _rotation)
        return;
    _position = position;
    _rotation = rotation;
    _body->SetTransform(ToBox2d(position), rotation * DEG_TO_RAD);
}

void Body::BeforeStep() {
    if (!_isSimulated)
        return;
    FollowNode();
    // A target becomes the velocity that covers the distance in one step: 0.3 units in a step of
    // 0.02 seconds would be 15 units a second. FollowNode has just refreshed _position, which this
    // relies on.
    _body->SetLinearVelocity(ToBox2d(_target ? (*_target - _position) / Clock::PHYSICS_STEP : Velocity));
    _body->SetAngularVelocity(AngularVelocity * DEG_TO_RAD);
    _target.reset();
}

void Body::AfterStep() {
    if (!_isSimulated)
        return;
    Node& node = GetNode();
    const Vec2 before = node.LocalPosition;
    // A node that Box2D did not move is left unwritten.
    if (const Vec2 position = FromBox2d(_body->GetPosition()); position != _position) {
        node.SetPosition(position);
        _position = position;
    }
    if (AngularVelocity != 0) {
        _rotation += AngularVelocity * Clock::PHYSICS_STEP;
        node.SetRotation(_rotation);
    }
    _steppedLocalPosition = node.LocalPosition;
    _stride = node.LocalPosition - before;
}

// The node is drawn on its way from the step before to the last one, unless code has put it elsewhere since.
void Body::Interpolate(float stepFraction) {
    Node& node = GetNode();
    // With a stride of 1 and a fraction of 0.25 the offset is -0.75, a quarter of the way from the
    // old place to the new.
    node.DrawOffset = node.LocalPosition == _steppedLocalPosition ? _stride * (stepFraction - 1) : Vec2(0);
}
