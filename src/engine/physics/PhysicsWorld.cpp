/*
 * Owns the Box2D world and the table of layers, and runs the physics step. A step admits new
 * colliders, lets bodies and solids pass their state to Box2D, advances it, brings the motion back
 * to the nodes, compares the triggers' overlaps and only then calls handlers. In the update phase
 * it places the drawn nodes between two steps.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Clock.h"
#include "engine/physics/Body.h"
#include "engine/physics/Box2d.h"
#include "engine/physics/ContactQueue.h"
#include "engine/scene/Prefetch.h"

#include <stdexcept>

PhysicsWorld::PhysicsWorld()
    : _contacts(std::make_unique<ContactQueue>()), _world(std::make_unique<b2World>(b2Vec2(0, 0))) {
    _world->SetContinuousPhysics(false);
    _world->SetAllowSleeping(false);
    _world->SetAutoClearForces(false);
    _world->SetContactListener(_contacts.get());
    const b2BodyDef ground;
    _ground = _world->CreateBody(&ground);
}

// Defined here, where the types behind the unique pointers are complete.
PhysicsWorld::~PhysicsWorld() = default;

LayerMask PhysicsWorld::Layers(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    // Layers with indices 0 and 2 give 1 | 4 = 5.
    for (const std::string_view name : names)
        mask |= 1 << LayerIndex(name);
    return mask;
}

void PhysicsWorld::LetTouch(std::string_view layer, std::initializer_list<std::string_view> others) {
    _touches[LayerIndex(layer)] |= Layers(others);
    // Box2D lets two fixtures collide only if each one's mask has the other's bit, so the pair is
    // entered both ways.
    for (const std::string_view other : others)
        _touches[LayerIndex(other)] |= Layers({layer});
}

void PhysicsWorld::Run(Phase phase) {
    if (phase == Phase::PhysicsStep)
        Step();
    // Before OnLateFrame, where a camera follows what is drawn.
    if (phase == Phase::Update)
        ForEachPrefetched(_bodies, [fraction = Clock::StepFraction()](Body& body) { body.Interpolate(fraction); });
}

int PhysicsWorld::LayerIndex(std::string_view name) {
    const auto index = std::find(_layerNames.begin(), _layerNames.end(), name) - _layerNames.begin();
    // The index reaches sixteen only when the table is full and the name is not in it.
    if (index == LAYER_COUNT)
        throw std::length_error("there is no room for the physics layer " + std::string(name));
    if (index == std::ssize(_layerNames))
        _layerNames.emplace_back(name);
    return static_cast<int>(index);
}

b2Body* PhysicsWorld::CreateBody(const b2BodyDef& definition) {
    ++_bodiesCreated;
    return _world->CreateBody(&definition);
}

void PhysicsWorld::AdmitColliders() {
    // A collider may have been destroyed or hidden since it was queued, or be queued twice; the
    // serial number keeps it from entering again.
    for (Collider* collider : std::exchange(_entering, {}))
        if (collider && collider->IsLive() && collider->_serial == 0)
            collider->Enter(*this);
}

void PhysicsWorld::Step() {
    AdmitColliders();
    ForEachPrefetched(_bodies, [](Body& body) { body.BeforeStep(); });
    // After BeforeStep, since shapes on child nodes are measured from the body's refreshed place.
    ForEachPrefetched(_solids, [](Collider& solid) { solid.FitFixture(); });
    _world->Step(Clock::PHYSICS_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    ForEachPrefetched(_bodies, [](Body& body) { body.AfterStep(); });
    UpdateTriggers();
    _contacts->Deliver();
}

// Box2D's own sensors overlook whatever is not dynamic, and keep a contact for every near miss. Asking its tree once
// for each trigger sees everything and costs less.
void PhysicsWorld::UpdateTriggers() {
    // All shapes are refreshed before any is compared, because Collect reads those of other
    // triggers.
    for (const auto& layer : _triggers)
        for (Collider* trigger : layer)
            trigger->_shape = trigger->WorldShape();

    std::vector<Collider*> found;
    for (const auto& layer : _triggers) {
        for (Collider* trigger : layer) {
            found.clear();
            // Of two triggers, the older one keeps track of the pair.
            if (trigger->IsSimulated())
                Collect(NativeShape(trigger->_shape).Get(), _touches[trigger->_layer], trigger->_serial, found);
            // A trigger that is not simulated passes an empty list, which ends all its overlaps.
            // This only queues touches, so no handler can change the lists during the loop.
            _contacts->SetOverlaps(*trigger, found);
        }
    }
}
