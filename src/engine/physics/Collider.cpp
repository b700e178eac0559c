/*
 * Takes colliders into the physics world, keeps their shapes up to date and takes them out again.
 * Showing one only queues it; Enter later gives it a serial number, a layer and a body. A solid
 * then gets a Box2D fixture, which FitFixture adjusts before each step, while a trigger has just a
 * shape in world space that PhysicsWorld tests itself. OnHide undoes all this and sets the serial
 * number back to zero.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Body.h"
#include "engine/physics/Box2d.h"
#include "engine/physics/ContactQueue.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/scene/World.h"

REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(BoxCollider);

void Collider::SetTrigger(bool trigger) {
    if (trigger == _isTrigger)
        return;
    // Leaving must come before the flag changes, because OnHide picks the list to leave by it.
    OnHide();
    _isTrigger = trigger;
    if (IsLive())
        OnShow();
}

Vec2 Collider::Center() const {
    return Offset == Vec2(0) ? GetNode().Position() : GetNode().WorldTransform().Point(Offset);
}

void Collider::Configure(const Markup& markup) {
    _layerName = markup.Require<std::string>("layer");
    markup.Read("trigger", _isTrigger);
    markup.Read("offset", Offset);
}

// A pooled node is shown first and placed afterwards, so the collider waits for the next step or query.
void Collider::OnShow() {
    World::Get<PhysicsWorld>()._entering.emplace_back(this);
}

void Collider::OnHide() {
    // The collider was never admitted, so there is nothing to undo.
    if (_serial == 0)
        return;
    PhysicsWorld& physics = World::Get<PhysicsWorld>();
    PhysicsWorld::Delist(_isTrigger ? physics._triggers[_layer] : physics._solids, *this);
    if (b2Fixture* fixture = std::exchange(_fixture, nullptr)) {
        fixture->GetBody()->DestroyFixture(fixture);
        // Box2D may work out the body's mass anew when a fixture goes.
        if (_body)
            _body->ApplyMass();
    }
    physics._contacts->SetOverlaps(*this, {});
    // This comes last: the ends recorded above, by DestroyFixture too, must carry the number of
    // the stay that is ending.
    _serial = 0;
}

bool Collider::IsSimulated() const {
    return !_body || (_body->_isSimulated && _body->_index >= 0);
}

Shape Collider::WorldShape() const {
    Shape shape = Scaled(glm::abs(GetNode().WorldScale()));
    shape.Center = Center();
    shape.Rotation = GetNode().Rotation();
    return shape;
}

Shape Collider::ShapeOnBody() const {
    // On the body's own node the shape depends only on offset and scale, so moving or turning
    // never changes it. The offset keeps the sign of the scale: offset (1, 0) under scale (-2, 1)
    // gives centre (-2, 0), while the size uses (2, 1).
    if (_body && &_body->GetNode() == &GetNode()) {
        const Vec2 scale = GetNode().WorldScale();
        Shape shape = Scaled(glm::abs(scale));
        shape.Center = Offset * scale;
        return shape;
    }
    Shape shape = WorldShape();
    if (_body) {
        // From world to body space. For a body at (3, 0) turned by 90 degrees, a centre at (3, 2)
        // becomes (2, 0).
        shape.Center = Rotated(shape.Center - _body->_position, -_body->_rotation);
        shape.Rotation -= _body->_rotation;
    }
    return shape;
}

void Collider::Enter(PhysicsWorld& physics) {
    _serial = ++physics._lastSerial;
    _layer = physics.LayerIndex(_layerName);
    _body = GetNode().GetInParents<Body>();
    // The body component has no Box2D body yet, so the collider counts as having none and a solid
    // goes to the ground body.
    if (_body && !_body->_body)
        _body = nullptr;
    PhysicsWorld::Enlist(_isTrigger ? physics._triggers[_layer] : physics._solids, *this);
    if (_isTrigger) {
        _shape = WorldShape();
        return;
    }

    // ShapeOnBody measures from the body's last agreed place, which must match the node first.
    if (_body)
        _body->FollowNode();
    _shape = ShapeOnBody();
    NativeShape native(_shape);
    // The density stays zero, so adding the fixture leaves the body's mass alone.
    b2FixtureDef definition;
    definition.shape = &native.Get();
    definition.friction = 0;
    definition.filter.categoryBits = static_cast<uint16>(1 << _layer);
    // The mask is copied, so a later LetTouch does not reach this fixture.
    definition.filter.maskBits = physics._touches[_layer];
    // Contacts and queries find their way back to the collider through this pointer.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _fixture = (_body ? _body->_body : physics._ground)->CreateFixture(&definition);
}

// The shape changes in place, which keeps its contacts. Setting the transform makes Box2D measure it again.
void Collider::FitFixture() {
    const Shape shape = ShapeOnBody();
    if (shape == _shape)
        return;
    _shape = shape;
    CopyShape(shape, *_fixture->GetShape());
    b2Body& body = *_fixture->GetBody();
    body.SetTransform(body.GetPosition(), body.GetAngle());
}

void CircleCollider::Configure(const Markup& markup) {
    Collider::Configure(markup);
    markup.Read("radius", Radius);
}

void BoxCollider::Configure(const Markup& markup) {
    Collider::Configure(markup);
    markup.Read("size", Size);
}
