/*
 * Packs children of different spans into a fixed number of columns. SimulateRows gives each child
 * its place in _placed; PreferredHeight needs only the row count, while Arrange turns the places
 * into rectangles. Arrange also sets _cellSize, from which the preferred sizes are computed, so
 * before the first Arrange they rest on the initial 160 by 250.
 */
#include "framework/ui/VariableGridLayoutGroup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"

namespace UI::Layout {

REGISTER_COMPONENT(GridItemSpan);
REGISTER_COMPONENT(VariableGridLayoutGroup);

void GridItemSpan::Configure(const Markup& markup) {
    Set(markup.Get("rowSpan", 1), markup.Get("colSpan", 1));
}

void GridItemSpan::Set(int rows, int cols) {
    _rowSpan = std::max(rows, 1);
    _colSpan = std::max(cols, 1);
    GetRect().MarkDirty();
}

void VariableGridLayoutGroup::Configure(const Markup& markup) {
    LayoutGroup::Configure(markup);
    SetColumns(markup.Get("columns", _columns));
    markup.Read("spacing", _spacing);
}

void VariableGridLayoutGroup::SetColumns(int columns) {
    _columns = std::max(columns, 1);
    GetRect().MarkDirty();
}

void VariableGridLayoutGroup::SetSpacing(float x, float y) {
    _spacing = {x, y};
    GetRect().MarkDirty();
}

bool VariableGridLayoutGroup::Placed::Overlaps(const Placed& other) const {
    return Row < other.Row + other.RowSpan && other.Row < Row + RowSpan && Col < other.Col + other.ColSpan &&
           other.Col < Col + ColSpan;
}

int VariableGridLayoutGroup::SimulateRows() {
    _placed.clear();
    int rows = 1;
    for (RectTransform* child : Children()) {
        Placed place{child, 0, 0, 1, 1};
        if (const auto* span = child->GetNode().Get<GridItemSpan>(); span && span->IsEnabled()) {
            place.RowSpan = span->RowSpan();
            // A span wider than the grid would fit in no row, and the search below relies on
            // column 0 always being wide enough.
            place.ColSpan = std::min(span->ColSpan(), _columns);
        }
        // Tries places from left to right, then row by row. In 3 columns, children 2, 2 and 1 wide
        // land at row 0 column 0, row 1 column 0 and row 0 column 2.
        while (
            std::any_of(_placed.begin(), _placed.end(), [&](const Placed& other) { return place.Overlaps(other); })) {
            if (++place.Col + place.ColSpan > _columns) {
                place.Col = 0;
                ++place.Row;
            }
        }
        _placed.push_back(place);
        rows = std::max(rows, place.Row + place.RowSpan);
    }
    return rows;
}

float VariableGridLayoutGroup::PreferredWidth() {
    return SpanSize(_columns, 1).x + Padding.Total().x;
}

float VariableGridLayoutGroup::PreferredHeight(float) {
    return SpanSize(1, SimulateRows()).y + Padding.Total().y;
}

void VariableGridLayoutGroup::Arrange(const Rect& room) {
    const Vec2 cells(_columns, SimulateRows());
    // A room 1000 wide with 5 columns and a spacing of 20 gives (1000 - 80) / 5 = 184. The minimum
    // of 1 keeps a room smaller than its gaps from giving negative cells.
    _cellSize = glm::max((room.Size() - _spacing * (cells - 1.f)) / cells, Vec2(1));
    for (const Placed& placed : _placed) {
        const Vec2 size = SpanSize(placed.ColSpan, placed.RowSpan);
        // The lower left corner. y grows upwards, so row 0 hangs from the top and each further row
        // lies one cell and one gap lower.
        const Vec2 corner =
            Vec2(room.Min.x, room.Max.y - size.y) + Vec2(placed.Col, -placed.Row) * (_cellSize + _spacing);
        placed.Child->Place({corner, corner + size});
    }
}

} // namespace UI::Layout
