#pragma once

#include "engine/scene/Node.h"

class GridController;
class SaftyZoneController;

// The arena of a stage, centred on the origin: its size, its pick-up grid, and the safe ring that closes wave by wave.
// Attributes: size, wall (how far the walls reach in from the edge).
class Map : public Component {
public:
    Vec2 MapSize{0};
    GridController* Grid = nullptr;
    // The safe ring. Its scale falls from 20 to 3.
    Node* Demarcation = nullptr;

    // Becomes the battle's current map.
    void Init();
    // The floor inside the walls.
    Rect Walkable() const { return Rect::Around(Vec2(0), MapSize - 2 * _wall); }
    // The radius of the safe ring around the origin, in world units.
    float SafeRadius() const;

    // Closes the ring to the size that the current wave calls for.
    void ChangeMapSize();

    void Configure(const Markup& markup) override;

private:
    float _wall = 0;
    SaftyZoneController* _safeZone = nullptr;
    bool _isShrinking = false;
};
