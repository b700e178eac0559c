/*
 * Finds the colliders in an area or along a path. The public queries turn their arguments into one
 * Box2D shape in world space and pass it to Overlap, which admits waiting colliders and calls
 * Collect. Solids come from Box2D's tree and triggers from the world's own lists, and the result
 * is sorted by serial number. Casts treat the whole path as one area and then sort again along the
 * direction.
 */
#include "engine/physics/Box2d.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

// Shorter casts than this have no direction that Box2D could work with.
constexpr float SHORTEST_CAST = 0.02f;

bool Overlaps(const b2Shape& area, const b2Shape& other, const b2Transform& otherPlace) {
    // Two circles need only their distance, compared in squares; just touching counts. Radii 1 and
    // 2 with centres 3 apart give 9 <= 9.
    if (area.GetType() != b2Shape::e_circle || other.GetType() != b2Shape::e_circle)
        return b2TestOverlap(&area, 0, &other, 0, IDENTITY_TRANSFORM, otherPlace);
    const b2Vec2 otherCenter = b2Mul(otherPlace, static_cast<const b2CircleShape&>(other).m_p);
    const float reach = area.m_radius + other.m_radius;
    return b2DistanceSquared(static_cast<const b2CircleShape&>(area).m_p, otherCenter) <= reach * reach;
}

struct SolidSearch : b2QueryCallback {
    SolidSearch(const b2Shape& area, LayerMask layers, std::vector<Collider*>& found)
        : Area(area), Layers(layers), Found(found) {}

    bool ReportFixture(b2Fixture* fixture) override {
        // The tree reports fixtures by roomy bounding boxes, so the exact test has to follow.
        if ((fixture->GetFilterData().categoryBits & Layers) &&
            Overlaps(Area, *fixture->GetShape(), fixture->GetBody()->GetTransform()))
            Found.push_back(reinterpret_cast<Collider*>(fixture->GetUserData().pointer));
        // True asks Box2D to go on searching.
        return true;
    }

    const b2Shape& Area;
    LayerMask Layers;
    std::vector<Collider*>& Found;
};

} // namespace

std::vector<Collider*> PhysicsWorld::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    // The temporary shape lives until the whole call has returned, so passing a reference to it is
    // fine.
    return Overlap(NativeShape({.Center = center, .Radius = radius}).Get(), layers);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask layers) {
    return Overlap(NativeShape({.Center = center, .Size = size, .Rotation = degrees}).Get(), layers);
}

std::vector<Collider*> PhysicsWorld::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                                LayerMask layers) {
    const Vec2 travel = Normalized(direction) * distance;
    // Too short for a path, so only the starting area is searched, and the result stays in order
    // of serial number.
    if (Length(travel) < SHORTEST_CAST)
        return OverlapCircle(origin, radius, layers);
    b2EdgeShape path;
    path.SetTwoSided(ToBox2d(origin), ToBox2d(origin + travel));
    // The radius makes a capsule of the edge: from (0, 0) to (4, 0) with radius 1 it reaches from
    // x = -1 to x = 5.
    path.m_radius = radius;
    return Cast(path, direction, layers);
}

std::vector<Collider*> PhysicsWorld::BoxCast(Vec2 origin, Vec2 size, Vec2 direction, float distance, LayerMask layers) {
    const Vec2 travel = Normalized(direction) * distance;
    if (Length(travel) < SHORTEST_CAST)
        return OverlapBox(origin, size, 0, layers);
    // The path is the hull of the box at both ends. It is only asked for its corners, so any order of them will do.
    b2PolygonShape path;
    // Two places with four corners each make eight, as many as a Box2D polygon holds by default.
    // For size (2, 1) the corner (1, 1) lies at (1, 0.5) from the centre.
    for (const Vec2 center : {origin, origin + travel})
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
            path.m_vertices[path.m_count++] = ToBox2d(center + corner * size / 2.f);
    return Cast(path, direction, layers);
}

std::vector<Collider*> PhysicsWorld::Overlap(const b2Shape& area, LayerMask layers) {
    AdmitColliders();
    std::vector<Collider*> found;
    // Serial numbers start at 1, so zero leaves out no trigger.
    Collect(area, layers, 0, found);
    return found;
}

std::vector<Collider*> PhysicsWorld::Cast(const b2Shape& path, Vec2 direction, LayerMask layers) {
    auto found = Overlap(path, layers);
    // Compares how far the centres lie along the direction. Its length does not matter, as it
    // scales both sides alike; ties stay in order of serial number.
    std::stable_sort(found.begin(), found.end(), [direction](const Collider* a, const Collider* b) {
        return glm::dot(a->Center(), direction) < glm::dot(b->Center(), direction);
    });
    return found;
}

void PhysicsWorld::Collect(const b2Shape& area, LayerMask layers, uint64_t afterSerial,
                           std::vector<Collider*>& found) const {
    b2AABB bounds;
    area.ComputeAABB(&bounds, IDENTITY_TRANSFORM, 0);
    SolidSearch search(area, layers, found);
    // Disabled bodies have no place in the tree, so their solids do not turn up. The triggers
    // below need IsSimulated for that.
    _world->QueryAABB(&search, bounds);

    for (int layer = 0; layer < LAYER_COUNT; ++layer) {
        // Tests one bit: a mask of 5 lets layers 0 and 2 through.
        if (!(layers >> layer & 1))
            continue;
        for (Collider* trigger : _triggers[layer])
            if (trigger->_serial > afterSerial && trigger->IsSimulated() &&
                Overlaps(area, NativeShape(trigger->_shape).Get(), IDENTITY_TRANSFORM))
                found.push_back(trigger);
    }
    // Neither the tree nor the trigger lists keep an order, and ContactQueue::SetOverlaps depends
    // on rising serial numbers.
    std::sort(found.begin(), found.end(), [](const Collider* a, const Collider* b) { return a->_serial < b->_serial; });
}
