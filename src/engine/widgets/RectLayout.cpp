// The layout half of RectTransform. A change marks its rectangle and every ancestor; a pass then descends only into
// the rectangles that are marked or were given a new size.

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"

void RectTransform::MarkDirty() {
    for (RectTransform* rect = this; rect; rect = rect->ParentRect()) {
        rect->_isDirty = true;
        rect->_content = Vec2(-1);
    }
}

void RectTransform::RebuildLayout() {
    RectTransform* parent = ParentRect();
    if (parent) {
        parent->RebuildLayout();
        // The parent passes over hidden children, but code may ask for their size before it shows them.
        if (!GetNode().IsActive() && (!parent->GetParts().Group || _ignoresLayout || !_isPlaced))
            PlaceIn(parent->PlacedRect(), _anchor, FreeSizing(), FreeSizing());
        return;
    }
    if (const Canvas* canvas = GetParts().OwnCanvas; canvas && canvas->IsWorldSpace) {
        // Its node belongs to the world, and stays where the game puts it.
        _isDirty |= std::exchange(_size, _fixedSize) != _fixedSize;
        return Arrange();
    }
    PlaceIn(Rect::Around(Vec2(0), Canvas::ScreenSize()), _anchor, FreeSizing(), FreeSizing());
}

Sizing RectTransform::SizingOf(int axis, Sizing automatic) const {
    return _sizing[axis] == Sizing::Auto ? automatic : _sizing[axis];
}

float RectTransform::Preferred(int axis, Sizing sizing, float width) {
    if (sizing == Sizing::Fixed)
        return _fixedSize[axis];
    float length = ContentLength(axis, width);
    // A picture that fills its parent is a backdrop, and asks for nothing.
    if (sizing == Sizing::Fit && length == 0)
        for (const Graphic* graphic : GetParts().Graphics)
            length = std::max(length, graphic->NaturalSize()[axis]);
    return Limited(axis, length);
}

float RectTransform::ContentLength(int axis, float width) {
    if (axis == AXIS_Y && std::exchange(_measuredWidth, width) != width)
        _content.y = -1;
    if (_content[axis] < 0)
        _content[axis] = MeasureContent(axis, width);
    return _content[axis];
}

float RectTransform::MeasureContent(int axis, float width) {
    if (LayoutGroup* group = GetParts().Group; group && group->IsEnabled())
        return axis == AXIS_X ? group->PreferredWidth() : group->PreferredHeight(width);

    float length = 0;
    for (Graphic* graphic : GetParts().Graphics)
        length = std::max(length, axis == AXIS_X ? graphic->PreferredWidth() : graphic->PreferredHeight(width));
    for (RectTransform* child : LaidOutChildren()) {
        const Sizing automatic = child->FreeSizing();
        const float childWidth = axis == AXIS_Y ? child->WidthIn(width, automatic) : 0;
        const float wanted = child->Preferred(axis, child->SizingOf(axis, automatic), childWidth);
        length = std::max(length, wanted + child->_margin.Total()[axis]);
    }
    return length;
}

float RectTransform::WidthIn(float room, Sizing automatic) {
    const Sizing sizing = SizingOf(AXIS_X, automatic);
    const float available = std::max(room - _margin.Total().x, 0.f);
    if (sizing == Sizing::Fill)
        return Limited(AXIS_X, available);
    const float wanted = Preferred(AXIS_X, sizing);
    return sizing == Sizing::Fit ? std::min(wanted, available) : wanted;
}

void RectTransform::PlaceIn(const Rect& room, Vec2 alignment, Sizing automaticX, Sizing automaticY) {
    const Rect inner = _margin.Shrink(room);
    const Sizing sizingY = SizingOf(AXIS_Y, automaticY);
    Vec2 size(WidthIn(room.Size().x, automaticX), 0);
    size.y = sizingY == Sizing::Fill ? Limited(AXIS_Y, inner.Size().y) : Preferred(AXIS_Y, sizingY, size.x);
    // An anchored rectangle may stick out of its parent; any other gives way, as its width does.
    if (sizingY == Sizing::Fit && automaticY == Sizing::Fill)
        size.y = Limited(AXIS_Y, std::min(size.y, inner.Size().y));
    const Vec2 corner = inner.Min + (inner.Size() - size) * (_isAnchored ? _anchor : alignment);
    Place({corner, corner + size});
}

void RectTransform::Place(const Rect& rect) {
    Node& node = GetNode();
    const Vec2 place = rect.Min + rect.Size() * _pivot;
    // A position that code has set by hand stands for as long as the layout has nothing new to say.
    if (!_isPlaced || place != _place || _placedUnder != node.Parent())
        node.LocalPosition = place + _offset;
    _place = place;
    _placedUnder = node.Parent();
    _isPlaced = true;

    // The same size comes out a hair different at another place.
    constexpr float TOLERANCE = 0.02f;
    if (Distance(_size, rect.Size()) > TOLERANCE) {
        _size = rect.Size();
        _isDirty = true;
    }
    Arrange();
}

void RectTransform::Arrange() {
    if (!std::exchange(_isDirty, false))
        return;
    LayoutGroup* group = GetParts().Group;
    const bool isGrouped = group && group->IsEnabled();
    for (RectTransform* child : Children()) {
        if (!isGrouped || child->_ignoresLayout)
            child->PlaceIn(PlacedRect(), child->_anchor, child->FreeSizing(), child->FreeSizing());
    }
    if (isGrouped)
        group->Arrange(group->Padding.Shrink(PlacedRect()));
    for (Widget* widget : GetParts().Widgets)
        widget->OnArranged();
    for (Graphic* graphic : GetParts().Graphics)
        graphic->OnArranged();
}
