#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <unordered_map>

class DropItemController;

// The drops that lie on the floor, filed by place, so that the player finds the near ones without looking at all.
class GridController : public Component {
public:
    // A drop must not move between these two. Removing one that is not there does nothing.
    void Add(DropItemController& drop);
    void Remove(DropItemController& drop);

    // Every drop in the cells that the square of that half side touches. The caller measures the distances.
    std::vector<DropItemController*> GatherObjects(Vec2 position, float range) const;

private:
    std::unordered_map<int64_t, std::vector<DropItemController*>> _cells;
};
