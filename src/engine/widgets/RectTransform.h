#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/Insets.h"

class Canvas;
class Graphic;
class LayoutGroup;
class Renderer;
class Widget;

// Indices into a Vec2.
constexpr int AXIS_X = 0;
constexpr int AXIS_Y = 1;

// How a rectangle gets its width or its height.
enum class Sizing {
    // Fill, except that an anchored rectangle fits, and so does one along the direction of a row or column.
    Auto,
    Fixed,
    // As large as its text, its picture or its children.
    Fit,
    // As large as the parent allows.
    Fill,
};

// The rectangle of a node on a canvas, in canvas units. Every node under a canvas has one. It sets the node's
// LocalPosition when the layout changes, and leaves scale and rotation alone.
//
// Attributes, on any element: anchor, size, width, height, minSize, maxSize, margin, offset, pivot, flex,
// ignoreLayout, blocks, clip. docs/screens.md explains them.
class RectTransform final : public Component {
public:
    static RectTransform& Of(Node& node) { return node.GetOrAdd<RectTransform>(); }

    // These bring the layout up to date first.
    Vec2 Size();
    // Around the node's origin, which is the pivot.
    Rect LocalRect();
    // The upright box around it. On a screen canvas the origin is the middle of the screen.
    Rect WorldRect();
    // The same box in screen pixels.
    Rect ScreenRect();
    // Lays out at once whatever has changed in the tree that this belongs to. Each frame does so before drawing.
    void RebuildLayout();

    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSizing(AXIS_X, Sizing::Fixed, width); }
    void SetHeight(float height) { SetSizing(AXIS_Y, Sizing::Fixed, height); }
    void SetSizing(int axis, Sizing sizing, float length = 0);
    // Where it sits in the room that the parent has to spare: (0, 0) is the bottom left corner, (1, 1) the top right.
    void SetAnchor(Vec2 anchor);
    // The point that it scales and turns around.
    void SetPivot(Vec2 pivot);
    void SetMargin(const Insets& margin);
    const Insets& Margin() const { return _margin; }

    // A shift from the place that the anchor or the layout group gives. Changing it costs no layout.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    // Sets the offset that puts the pivot at a world position.
    void MoveTo(Vec2 worldPosition);

    // Takes the taps that no child takes, even without a pointer handler.
    bool BlocksTaps = false;
    // Nothing under it is drawn or tapped outside it.
    bool Clips = false;

    // For layout groups and widgets whose preferred size has changed.
    void MarkDirty();
    Sizing SizingOf(int axis, Sizing automatic) const;
    float Flex() const { return _flex; }
    // The length it asks for, margins apart. A height depends on the width.
    float Preferred(int axis, Sizing sizing, float width = 0);
    // Puts it into a part of the parent's rectangle. `automatic` stands in for Sizing::Auto on each axis.
    void PlaceIn(const Rect& room, Vec2 alignment, Sizing automaticX, Sizing automaticY);
    float WidthIn(float room, Sizing automatic);
    // Puts it exactly there, in the parent's space.
    void Place(const Rect& rect);

    // What the last layout found, for those who walk the tree after it.
    struct Parts {
        std::vector<Widget*> Widgets;
        std::vector<Graphic*> Graphics;
        std::vector<Component*> Handlers;
        std::vector<Renderer*> Renderers;
        LayoutGroup* Group = nullptr;
        Canvas* OwnCanvas = nullptr;
    };
    const Parts& GetParts();
    Rect PlacedRect() const { return {-_pivot * _size, (1.f - _pivot) * _size}; }
    RectTransform* ParentRect() const;
    // The active children, and those of them that take part in layout.
    std::span<RectTransform* const> Children();
    std::span<RectTransform* const> LaidOutChildren();

    void Configure(const Markup& markup) override;
    void OnChildrenChanged() override;

private:
    void ReadSizing(const Markup& markup, int axis, const std::string& word);
    Sizing FreeSizing() const { return _isAnchored ? Sizing::Fit : Sizing::Fill; }
    float Limited(int axis, float length) const { return std::max(_minSize[axis], std::min(length, _maxSize[axis])); }
    float ContentLength(int axis, float width);
    float MeasureContent(int axis, float width);
    void CollectChildren();
    void Arrange();

    Vec2 _anchor{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _offset{0};
    Vec2 _fixedSize{0};
    Vec2 _minSize{0};
    Vec2 _maxSize{1e9f};
    std::array<Sizing, 2> _sizing{};
    Insets _margin;
    float _flex = 1;
    bool _isAnchored = false;
    bool _ignoresLayout = false;

    Vec2 _size{0};
    // The pivot's place in the parent, before the offset.
    Vec2 _place{0};
    const Node* _placedUnder = nullptr;
    bool _isPlaced = false;
    bool _isDirty = true;
    // Negative while unknown. The height holds for _measuredWidth only.
    Vec2 _content{-1};
    float _measuredWidth = 0;

    Parts _parts;
    size_t _partsSeen = 0;
    std::vector<RectTransform*> _children;
    std::vector<RectTransform*> _laidOutChildren;
    bool _areChildrenKnown = false;
};
