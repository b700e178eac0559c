/*
 * Sorts the drops on the floor into square cells, so that a search visits a few cells instead of
 * every drop. Add and Remove both derive the cell from the drop's position. GatherObjects and Draw
 * share one walk over the cells, cut down to the range that has ever been filled.
 */
#include "battle/drops/GridController.h"

#include "battle/drops/DropItemController.h"
#include "battle/drops/DropSprite.h"
#include "engine/render/Camera.h"

namespace {

constexpr float CELL_SIZE = 2;
// A drop this far outside the view is still drawn.
constexpr float DRAW_MARGIN = 1;

// Far beyond any arena. A place out there, or one that is not a number, is filed at the edge.
constexpr float LAST_CELL = 1 << 20;

int CellIndex(float coordinate) {
    // Rounding down keeps the cells even across zero: -0.5 belongs to cell -1, where a plain cast
    // would give 0.
    const float cell = std::floor(coordinate / CELL_SIZE);
    return static_cast<int>(cell > -LAST_CELL ? std::min(cell, LAST_CELL) : -LAST_CELL);
}

glm::ivec2 CellOf(Vec2 position) {
    return {CellIndex(position.x), CellIndex(position.y)};
}

int64_t KeyOf(glm::ivec2 cell) {
    return int64_t{cell.x} * 1000003 + cell.y;
}

} // namespace

GridController::GridController() {
    SortOrder = Define::SOUL_SORT;
}

void GridController::Add(DropItemController& drop, const DropSprite& sprite) {
    const glm::ivec2 cell = CellOf(drop.Position());
    _cells[KeyOf(cell)].push_back({&drop, &sprite, drop.Position()});
    // The first cell sets both corners, or the bounds would stretch to the origin. Remove leaves
    // emptied cells in the map, so this happens once and the bounds never shrink.
    _lowest = _cells.size() == 1 ? cell : glm::min(_lowest, cell);
    _highest = _cells.size() == 1 ? cell : glm::max(_highest, cell);
}

void GridController::Remove(DropItemController& drop) {
    if (const auto cell = _cells.find(KeyOf(CellOf(drop.Position()))); cell != _cells.end())
        std::erase_if(cell->second, [&](const Entry& entry) { return entry.Drop == &drop; });
}

template <class Visit>
void GridController::ForEachIn(const Rect& area, const Visit& visit) const {
    // A view as wide as a damaged camera's would take forever, cell by cell.
    const glm::ivec2 first = glm::max(CellOf(area.Min), _lowest);
    const glm::ivec2 last = glm::min(CellOf(area.Max), _highest);
    for (int y = last.y; y >= first.y; --y)
        for (int x = first.x; x <= last.x; ++x)
            if (const auto cell = _cells.find(KeyOf({x, y})); cell != _cells.end())
                std::for_each(cell->second.begin(), cell->second.end(), visit);
}

std::vector<DropItemController*> GridController::GatherObjects(Vec2 position, float range) const {
    std::vector<DropItemController*> drops;
    // The result is a separate list, so the caller may pick drops, which changes the cells, while
    // going through it.
    ForEachIn({position - range, position + range}, [&](const Entry& entry) { drops.push_back(entry.Drop); });
    return drops;
}

void GridController::Draw(DrawList& list) {
    if (!Camera::Main())
        return;
    const Rect view = Camera::Main()->View();
    _inSight.clear();
    ForEachIn({view.Min - DRAW_MARGIN, view.Max + DRAW_MARGIN}, [&](const Entry& entry) {
        // Gathering first and drawing in a second pass gives the prefetched sprites time to arrive
        // in the cache.
        entry.Sprite->Prefetch();
        _inSight.push_back(entry);
    });
    for (const Entry& entry : _inSight)
        entry.Sprite->DrawAt(list, entry.Position);
}
