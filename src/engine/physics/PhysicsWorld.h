#pragma once

#include "engine/core/Math.h"
#include "engine/scene/System.h"

#include <array>
#include <string>
#include <string_view>

class b2Body;
class b2Shape;
class b2World;
struct b2BodyDef;
class Body;
class Collider;
class ContactQueue;

// A set of layers, one bit for each.
using LayerMask = uint16_t;

// Steps every Body, finds what touches what, and answers questions about areas. The same calls in the same order give
// the same motion, contacts and answers.
class PhysicsWorld : public System {
public:
    static constexpr LayerMask ALL_LAYERS = 0xffff;
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;

    PhysicsWorld();
    ~PhysicsWorld() override;

    // A layer exists from the first mention of its name; there is room for sixteen.
    LayerMask Layers(std::initializer_list<std::string_view> names);
    // Colliders pass through one another unnoticed unless their layers were paired here before they were shown.
    void LetTouch(std::string_view layer, std::initializer_list<std::string_view> others);

    // The colliders in an area, the longest shown first. They are found where the last step left them, or, if they
    // have been shown since, where they are.
    std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask layers = ALL_LAYERS);
    std::vector<Collider*> OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask layers = ALL_LAYERS);
    // The colliders that a circle or an upright box meets on its way, the first met first.
    std::vector<Collider*> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                      LayerMask layers = ALL_LAYERS);
    std::vector<Collider*> BoxCast(Vec2 origin, Vec2 size, Vec2 direction, float distance,
                                   LayerMask layers = ALL_LAYERS);

    // How many bodies were ever made. A hidden body is kept, so once the pools are warm this should stand still.
    size_t BodiesCreated() const { return _bodiesCreated; }

    void Run(Phase phase) override;

private:
    friend class Body;
    friend class Collider;

    static constexpr int LAYER_COUNT = 16;

    // Each item knows its place in its list, so that it can leave without a search.
    template <class T>
    static void Enlist(std::vector<T*>& list, T& item) {
        item._index = static_cast<int>(list.size());
        list.push_back(&item);
    }

    template <class T>
    static void Delist(std::vector<T*>& list, T& item) {
        list[item._index] = list.back();
        list.back()->_index = item._index;
        list.pop_back();
        item._index = -1;
    }

    int LayerIndex(std::string_view name);
    b2Body* CreateBody(const b2BodyDef& definition);
    void AdmitColliders();
    void Step();
    void UpdateTriggers();
    std::vector<Collider*> Overlap(const b2Shape& area, LayerMask layers);
    std::vector<Collider*> Cast(const b2Shape& path, Vec2 direction, LayerMask layers);
    // Leaves out the triggers whose serial number is not above `afterSerial`.
    void Collect(const b2Shape& area, LayerMask layers, uint64_t afterSerial, std::vector<Collider*>& found) const;

    std::unique_ptr<ContactQueue> _contacts;
    std::unique_ptr<b2World> _world;
    // Carries the solids that have no body.
    b2Body* _ground;
    std::vector<std::string> _layerNames;
    std::array<LayerMask, LAYER_COUNT> _touches{};
    std::vector<Body*> _bodies;
    std::vector<Collider*> _solids;
    std::array<std::vector<Collider*>, LAYER_COUNT> _triggers;
    std::vector<Handle<Collider>> _entering;
    uint64_t _lastSerial = 0;
    size_t _bodiesCreated = 0;
};
