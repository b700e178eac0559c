/*
 * Measures children and places them in rows, columns or grids. The preferred sizes include the
 * padding, while Arrange works in a rectangle that has already lost it. LinearLayout serves both
 * directions through _axis, and its Share settles the lengths along the line both for measuring a
 * row's height and for placing. Grid goes by its cell size alone and does not ask the children
 * what they want. Y points up, so columns and grid rows are placed downwards from the top.
 */
#include "engine/widgets/LayoutGroup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"

#include <numeric>

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);

void LayoutGroup::Configure(const Markup& markup) {
    Padding.Read(markup, "padding");
    ReadAlignment(markup, "align", Alignment);
}

void LinearLayout::Configure(const Markup& markup) {
    LayoutGroup::Configure(markup);
    markup.Read("spacing", Spacing);
}

// A height can depend on the width, so for AXIS_Y the width the child would get is worked out
// first. For AXIS_X there is none to pass, hence 0.
float LinearLayout::Wanted(RectTransform& child, int axis, float roomWidth) const {
    const float width = axis == AXIS_Y ? child.WidthIn(roomWidth, Sizing::Fill) : 0;
    return child.Preferred(axis, child.SizingOf(axis, Automatic(axis)), width) + child.Margin().Total()[axis];
}

float LinearLayout::Gaps() const {
    // The size is unsigned, so without the check an empty group would wrap around to a huge number
    // of gaps.
    return Children().empty() ? 0 : Spacing * static_cast<float>(Children().size() - 1);
}

float LinearLayout::PreferredWidth() {
    float width = _axis == AXIS_X ? Gaps() : 0;
    for (RectTransform* child : Children()) {
        const float wanted = Wanted(*child, AXIS_X, 0);
        // Lengths add up along the line; across it the largest child decides.
        width = _axis == AXIS_X ? width + wanted : std::max(width, wanted);
    }
    return width + Padding.Total().x;
}

float LinearLayout::PreferredHeight(float width) {
    width -= Padding.Total().x;
    const auto children = Children();
    float height = 0;
    if (_axis == AXIS_Y) {
        height = Gaps();
        for (RectTransform* child : children)
            height += Wanted(*child, AXIS_Y, width);
    } else {
        // The width has to be shared out first, because a child that gets less of it may need more
        // height. Share reads only the x of the room in a row, so the 0 does not matter.
        const auto widths = Share({width, 0});
        for (size_t i = 0; i < children.size(); ++i)
            height = std::max(height, Wanted(*children[i], AXIS_Y, widths[i]));
    }
    return height + Padding.Total().y;
}

std::vector<float> LinearLayout::Share(Vec2 room) const {
    const auto children = Children();
    const auto sizingOf = [&](size_t i) { return children[i]->SizingOf(_axis, Sizing::Fit); };
    std::vector<float> lengths(children.size());
    float spare = room[_axis] - Gaps();
    float flex = 0;
    float fitted = 0;
    // Children that fill claim only their margins at first. With 500 of room, no gaps or margins,
    // one fixed child of 100 and two filling ones with flex 1 and 3, 400 is spare and they get 100
    // and 300.
    for (size_t i = 0; i < children.size(); ++i) {
        const bool fills = sizingOf(i) == Sizing::Fill;
        lengths[i] = fills ? children[i]->Margin().Total()[_axis] : Wanted(*children[i], _axis, room.x);
        spare -= lengths[i];
        flex += fills ? children[i]->Flex() : 0;
        fitted += sizingOf(i) == Sizing::Fit ? lengths[i] : 0;
    }
    // With 300 of room, a fixed child of 100 and fitted ones of 100 and 150, spare is -50 and
    // fitted 250, so the fitted ones shrink by 0.8 to 80 and 120. They stop at zero, and the line
    // may then still be too long.
    for (size_t i = 0; i < children.size(); ++i) {
        if (spare > 0 && flex > 0 && sizingOf(i) == Sizing::Fill)
            lengths[i] += spare * children[i]->Flex() / flex;
        // In a line that is too short, the fitted children give way: their labels wrap or shrink.
        if (spare < 0 && fitted > 0 && sizingOf(i) == Sizing::Fit)
            lengths[i] *= std::max(1 + spare / fitted, 0.f);
    }
    return lengths;
}

void LinearLayout::Arrange(const Rect& room) {
    const auto children = Children();
    const auto lengths = Share(room.Size());
    const float total = std::accumulate(lengths.begin(), lengths.end(), Gaps());
    // Alignment matters only if room is left over, or if the line is too long and has to stick
    // out.
    const float start = room.Min[_axis] + (room.Size()[_axis] - total) * Alignment[_axis];
    float done = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        Rect slot = room;
        // A column fills from its upper end: lengths 30 and 70 from start 0, without spacing, take
        // 70 to 100 and then 0 to 70.
        slot.Min[_axis] = _axis == AXIS_X ? start + done : start + total - done - lengths[i];
        slot.Max[_axis] = slot.Min[_axis] + lengths[i];
        children[i]->PlaceIn(slot, Alignment, Sizing::Fill, Sizing::Fill);
        done += lengths[i] + Spacing;
    }
}

void Grid::Configure(const Markup& markup) {
    LayoutGroup::Configure(markup);
    markup.Read("cell", CellSize);
    markup.Read("spacing", Spacing);
    markup.Read("columns", Columns);
    markup.Read("centerRows", CentersRows);
}

int Grid::ColumnsIn(float width) const {
    // The last column needs no gap, so one spacing is added to the width: 500 with cells of 160
    // and gaps of 10 gives 510.1 / 170, so 3. The 0.1 absorbs rounding errors, and the lower bound
    // of 1 prevents a division by zero.
    const float fitting = (width + Spacing.x + 0.1f) / std::max(CellSize.x + Spacing.x, 1.f);
    return Columns > 0 ? Columns : std::max(static_cast<int>(fitting), 1);
}

float Grid::Extent(int axis, int cells) const {
    // Zero cells would otherwise come out as minus one spacing.
    return std::max(static_cast<float>(cells) * (CellSize[axis] + Spacing[axis]) - Spacing[axis], 0.f);
}

float Grid::PreferredWidth() {
    // Without a fixed number of columns it asks for room for all cells in one row.
    return Extent(AXIS_X, Columns > 0 ? Columns : Count()) + Padding.Total().x;
}

float Grid::PreferredHeight(float width) {
    const int columns = ColumnsIn(width - Padding.Total().x);
    // Rounds up, so that a started row counts: 7 cells in 3 columns need 3 rows.
    return Extent(AXIS_Y, (Count() + columns - 1) / columns) + Padding.Total().y;
}

void Grid::Arrange(const Rect& room) {
    const int columns = ColumnsIn(room.Size().x);
    const int count = Count();
    const Vec2 block(Extent(AXIS_X, columns), Extent(AXIS_Y, (count + columns - 1) / columns));
    const Vec2 topLeft = room.Min + (room.Size() - block) * Alignment + Vec2(0, block.y);
    // Count and FirstIndex are virtual, so the children may be just some of the cells. The block
    // is sized by the count, and each child goes to the place of its index.
    int i = FirstIndex();
    for (RectTransform* child : Children()) {
        const int row = i / columns;
        Vec2 corner = topLeft + Vec2(i % columns, -row) * (CellSize + Spacing) - Vec2(0, CellSize.y);
        // A full row moves by nothing. Of 7 cells in 3 columns, the last row holds one; at 160
        // wide without spacing, it moves by (480 - 160) / 2 = 160.
        if (CentersRows)
            corner.x += (block.x - Extent(AXIS_X, std::min(count - row * columns, columns))) / 2;
        child->Place({corner, corner + CellSize});
        ++i;
    }
}
