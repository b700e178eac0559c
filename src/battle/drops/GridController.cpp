#include "battle/drops/GridController.h"

#include "battle/drops/DropItemController.h"
#include "battle/drops/DropSprite.h"
#include "engine/render/Camera.h"

namespace {

constexpr float CELL_SIZE = 2;
// A drop this far outside the view is still drawn.
constexpr float DRAW_MARGIN = 1;

glm::ivec2 CellOf(Vec2 position) {
    return glm::ivec2(glm::floor(position / CELL_SIZE));
}

int64_t KeyOf(glm::ivec2 cell) {
    return int64_t{cell.x} * 1000003 + cell.y;
}

} // namespace

GridController::GridController() {
    SortOrder = Define::SOUL_SORT;
}

void GridController::Add(DropItemController& drop, const DropSprite& sprite) {
    _cells[KeyOf(CellOf(drop.Position()))].push_back({&drop, &sprite, drop.Position()});
}

void GridController::Remove(DropItemController& drop) {
    if (const auto cell = _cells.find(KeyOf(CellOf(drop.Position()))); cell != _cells.end())
        std::erase_if(cell->second, [&](const Entry& entry) { return entry.Drop == &drop; });
}

template <class Visit>
void GridController::ForEachIn(const Rect& area, const Visit& visit) const {
    const glm::ivec2 first = CellOf(area.Min);
    const glm::ivec2 last = CellOf(area.Max);
    for (int y = last.y; y >= first.y; --y)
        for (int x = first.x; x <= last.x; ++x)
            if (const auto cell = _cells.find(KeyOf({x, y})); cell != _cells.end())
                std::for_each(cell->second.begin(), cell->second.end(), visit);
}

std::vector<DropItemController*> GridController::GatherObjects(Vec2 position, float range) const {
    std::vector<DropItemController*> drops;
    ForEachIn({position - range, position + range}, [&](const Entry& entry) { drops.push_back(entry.Drop); });
    return drops;
}

void GridController::Draw(DrawList& list) {
    if (!Camera::Main())
        return;
    const Rect view = Camera::Main()->View();
    _inSight.clear();
    ForEachIn({view.Min - DRAW_MARGIN, view.Max + DRAW_MARGIN}, [&](const Entry& entry) {
        entry.Sprite->Prefetch();
        _inSight.push_back(entry);
    });
    for (const Entry& entry : _inSight)
        entry.Sprite->DrawAt(list, entry.Position);
}
