#pragma once

#include "engine/widgets/LayoutGroup.h"

namespace UI::Layout {

// Lets a child of a VariableGridLayoutGroup cover several cells. Attributes: rowSpan, colSpan.
class GridItemSpan : public Widget {
public:
    int RowSpan() const { return _rowSpan; }
    int ColSpan() const { return _colSpan; }
    // Each is at least 1.
    void Set(int rows, int cols);

    void Configure(const Markup& markup) override;
    void OnHide() override { GetRect().MarkDirty(); }

private:
    int _rowSpan = 1;
    int _colSpan = 1;
};

// A grid of so many columns whose cells are sized to fill its rectangle. Each child takes the first place where it
// fits, so small ones fill the holes that large ones leave. Attributes: columns, spacing, padding.
class VariableGridLayoutGroup : public LayoutGroup {
public:
    // At least 1.
    void SetColumns(int columns);
    void SetSpacing(float x, float y);

    void Configure(const Markup& markup) override;
    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange(const Rect& room) override;

private:
    struct Placed {
        RectTransform* Child;
        int Row;
        int Col;
        int RowSpan;
        int ColSpan;

        bool Overlaps(const Placed& other) const;
    };

    // Fills _placed and returns the number of rows, at least 1.
    int SimulateRows();
    Vec2 SpanSize(int cols, int rows) const { return Vec2(cols, rows) * (_cellSize + _spacing) - _spacing; }

    int _columns = 5;
    Vec2 _spacing{20, 30};
    Vec2 _cellSize{160, 250};
    std::vector<Placed> _placed;
};

} // namespace UI::Layout
