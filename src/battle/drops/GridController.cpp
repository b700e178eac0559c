#include "battle/drops/GridController.h"

#include "battle/drops/DropItemController.h"

namespace {

constexpr float CELL_SIZE = 2;

glm::ivec2 CellOf(Vec2 position) {
    return glm::ivec2(glm::floor(position / CELL_SIZE));
}

int64_t KeyOf(glm::ivec2 cell) {
    return int64_t{cell.x} * 1000003 + cell.y;
}

} // namespace

void GridController::Add(DropItemController& drop) {
    _cells[KeyOf(CellOf(drop.Position()))].push_back(&drop);
}

void GridController::Remove(DropItemController& drop) {
    if (const auto cell = _cells.find(KeyOf(CellOf(drop.Position()))); cell != _cells.end())
        std::erase(cell->second, &drop);
}

std::vector<DropItemController*> GridController::GatherObjects(Vec2 position, float range) const {
    const glm::ivec2 first = CellOf(position - range);
    const glm::ivec2 last = CellOf(position + range);
    std::vector<DropItemController*> drops;
    for (int x = first.x; x <= last.x; ++x)
        for (int y = first.y; y <= last.y; ++y)
            if (const auto cell = _cells.find(KeyOf({x, y})); cell != _cells.end())
                drops.insert(drops.end(), cell->second.begin(), cell->second.end());
    return drops;
}
