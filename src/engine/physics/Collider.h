#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

class b2Fixture;
class Body;
class PhysicsWorld;

// An area that touches others. It follows its node's place, rotation and scale, and belongs to the nearest Body on or
// above its node; without one it stands wherever the node is put. A solid collider blocks other solids. A trigger
// blocks nothing and notices every collider on the layers it touches, whatever body that has. See ContactHandler.
//
// Attributes: layer, trigger (false), offset (0 0).
class Collider : public Component {
public:
    const std::string& Layer() const { return _layerName; }
    bool IsTrigger() const { return _isTrigger; }
    // Ends whatever the collider touches; what it still overlaps begins anew at the next step.
    void SetTrigger(bool trigger);
    // In the world.
    Vec2 Center() const;

    // From the node's origin, before its scale.
    Vec2 Offset{0};

    void Configure(const Markup& markup) override;
    void OnShow() override;
    void OnHide() override;

protected:
    Collider(std::string layer, bool trigger) : _layerName(std::move(layer)), _isTrigger(trigger) {}

    // The shape around the origin, under a scale that is never negative.
    virtual Shape Scaled(Vec2 scale) const = 0;

private:
    friend class PhysicsWorld;
    friend class ContactQueue;

    // One stay of a collider in the physics world. Each time it is shown it enters under a new serial number.
    struct Stay {
        Handle<Collider> Of;
        uint64_t Serial = 0;
    };

    Stay CurrentStay() { return {this, _serial}; }
    bool IsSimulated() const;
    Shape WorldShape() const;
    Shape ShapeOnBody() const;
    void Enter(PhysicsWorld& physics);
    void FitFixture();

    std::string _layerName;
    bool _isTrigger;
    int _layer = 0;
    // Zero while the collider is outside the physics world.
    uint64_t _serial = 0;
    int _index = -1;
    Body* _body = nullptr;
    // Only solids are known to Box2D. Their shape is kept in the body's space, and a trigger's in the world's.
    b2Fixture* _fixture = nullptr;
    Shape _shape;
    // What this trigger overlapped after the last step, by rising serial number.
    std::vector<Stay> _overlaps;
};

// Attributes: radius (0.5). Under an uneven scale it takes the larger side.
class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, std::string layer = {}, bool trigger = false)
        : Collider(std::move(layer), trigger), Radius(radius) {}

    float Radius;

    void Configure(const Markup& markup) override;

private:
    Shape Scaled(Vec2 scale) const override { return {.Radius = Radius * std::max(scale.x, scale.y)}; }
};

// Attributes: size (1 1).
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size = Vec2(1), std::string layer = {}, bool trigger = false)
        : Collider(std::move(layer), trigger), Size(size) {}

    Vec2 Size;

    void Configure(const Markup& markup) override;

private:
    Shape Scaled(Vec2 scale) const override { return {.Size = glm::max(Size * scale, Vec2(0.01f))}; }
};
