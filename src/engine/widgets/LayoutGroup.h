#pragma once

#include "engine/widgets/Widget.h"

// Places the children of its node. Attributes: padding, align.
// After changing a group's members from code, call GetRect().MarkDirty().
class LayoutGroup : public Widget {
public:
    Insets Padding;
    // Where the children gather when there is room to spare.
    Vec2 Alignment{0.5f};

    // The size it needs, padding included.
    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight(float width) = 0;
    // Places every one of Children() within the padded rectangle.
    virtual void Arrange(const Rect& room) = 0;

    void Configure(const Markup& markup) override;

protected:
    std::span<RectTransform* const> Children() const { return GetRect().LaidOutChildren(); }
};

// Children side by side or one below another, `spacing` apart. Along the line each has its fixed or fitted length,
// and those that fill share what is left by their `flex`; across it they fill unless they have a size.
class LinearLayout : public LayoutGroup {
public:
    float Spacing = 0;

    void Configure(const Markup& markup) override;
    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange(const Rect& room) override;

protected:
    explicit LinearLayout(int axis) : _axis(axis) {}

private:
    Sizing Automatic(int axis) const { return axis == _axis ? Sizing::Fit : Sizing::Fill; }
    float Wanted(RectTransform& child, int axis, float roomWidth) const;
    float Gaps() const;
    // The length of each child along the line, margins included.
    std::vector<float> Share(Vec2 room) const;

    int _axis;
};

class Row : public LinearLayout {
public:
    Row() : LinearLayout(AXIS_X) {}
};

// Its children gather at the top unless `align` says otherwise.
class Column : public LinearLayout {
public:
    Column() : LinearLayout(AXIS_Y) { Alignment.y = 1; }
};

// Children in equal cells, in reading order. Attributes: cell, spacing, columns (by default as many as fit), and
// centerRows, which centres a row that is not full.
class Grid : public LayoutGroup {
public:
    Grid() { Alignment.y = 1; }

    Vec2 CellSize{160};
    Vec2 Spacing{0};
    int Columns = 0;
    bool CentersRows = false;

    void Configure(const Markup& markup) override;
    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange(const Rect& room) override;

protected:
    // How many cells there are, and which of them the first child is.
    virtual int Count() const { return static_cast<int>(Children().size()); }
    virtual int FirstIndex() const { return 0; }
    int ColumnsIn(float width) const;

private:
    float Extent(int axis, int cells) const;
};
