#pragma once

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

#include <unordered_map>

class DropItemController;
class DropSprite;

// The drops that lie on the floor, filed by place, so that the player finds the near ones without looking at all. It
// also draws them, since thousands may lie there and it knows which are in sight.
class GridController : public Renderer {
public:
    GridController();

    // A drop must not move between these two. Removing one that is not there does nothing.
    void Add(DropItemController& drop, const DropSprite& sprite);
    void Remove(DropItemController& drop);

    // Every drop in the cells that the square of that half side touches. The caller measures the distances.
    std::vector<DropItemController*> GatherObjects(Vec2 position, float range) const;

    void Draw(DrawList& list) override;

private:
    struct Entry {
        DropItemController* Drop;
        const DropSprite* Sprite;
        Vec2 Position;
    };

    // Row by row from the top.
    template <class Visit>
    void ForEachIn(const Rect& area, const Visit& visit) const;

    std::unordered_map<int64_t, std::vector<Entry>> _cells;
    // The corners of the cells ever filed, which bound every search.
    glm::ivec2 _lowest{0};
    glm::ivec2 _highest{0};
    std::vector<Entry> _inSight;
};
