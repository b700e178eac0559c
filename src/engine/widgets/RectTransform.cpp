/*
 * Reads a rectangle's attributes, changes them and caches what its node holds. Most setters store
 * a value and call MarkDirty; the layout runs later, when a getter such as Size calls
 * RebuildLayout or the frame does. A node's LocalPosition is the place that the layout found plus
 * _offset, which is why an offset can change without a new layout. GetParts sorts the node's
 * components by kind and CollectChildren lists its active children, and both the layout and the
 * hit test read these lists.
 */
#include "engine/widgets/RectTransform.h"

#include "engine/core/Strings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/PointerHandler.h"

namespace {

// A canvas further down does not count: a creature that carries a health bar is no widget.
bool HoldsWidget(const Node& node) {
    const auto children = node.Children();
    return node.Get<Widget>() || node.Get<Canvas>() ||
           std::any_of(children.begin(), children.end(),
                       [](const Node* child) { return !child->Get<Canvas>() && HoldsWidget(*child); });
}

void GiveRect(Node& node, const Markup& element) {
    // A parent with a rectangle is enough, so a plain node that only groups others under a canvas
    // gets one too.
    if ((node.Parent() && node.Parent()->Get<RectTransform>()) || HoldsWidget(node))
        RectTransform::Of(node).Configure(element);
}

// The constant exists for its initializer, which registers GiveRect during static initialization.
const bool registered = ComponentRegistry::AddFinisher(GiveRect);

} // namespace

void RectTransform::Configure(const Markup& markup) {
    _isAnchored = ReadAlignment(markup, "anchor", _anchor);
    std::vector<std::string> words;
    // One word sets both axes, since it is front and back at once. "200 fit" gives a width of 200
    // and a fitted height.
    if (markup.Read("size", words) && !words.empty()) {
        ReadSizing(markup, AXIS_X, words.front());
        ReadSizing(markup, AXIS_Y, words.back());
    }
    // Read after size, so that width and height override it.
    if (std::string word; markup.Read("width", word))
        ReadSizing(markup, AXIS_X, word);
    if (std::string word; markup.Read("height", word))
        ReadSizing(markup, AXIS_Y, word);
    // A plain "fill" counts as not anchored, which makes Sizing::Auto mean Fill on both axes. A
    // longer value that ends in it keeps its anchor and fills one axis, whatever size said: an
    // anchor of (0.5, 1) fills the width, one of (0, 0.5) the height.
    if (const auto anchor = markup.Get<std::string>("anchor", ""); anchor == "fill")
        _isAnchored = false;
    else if (anchor.ends_with("fill"))
        _sizing[_anchor.x == 0.5f ? AXIS_X : AXIS_Y] = Sizing::Fill;

    ReadAlignment(markup, "pivot", _pivot);
    _margin.Read(markup, "margin");
    // Without the attribute, the position that the node already has becomes the offset. It has to
    // be read before the first layout overwrites LocalPosition.
    _offset = markup.Get("offset", GetNode().LocalPosition);
    markup.Read("minSize", _minSize);
    markup.Read("maxSize", _maxSize);
    markup.Read("flex", _flex);
    markup.Read("ignoreLayout", _ignoresLayout);
    markup.Read("blocks", BlocksTaps);
    markup.Read("clip", Clips);
}

void RectTransform::ReadSizing(const Markup& markup, int axis, const std::string& word) {
    const auto length = Strings::ParseNumber(word);
    if (!length && word != "fit" && word != "fill")
        markup.Fail("a size is a number, fit or fill, not \"" + word + '"');
    _sizing[axis] = length ? Sizing::Fixed : word == "fit" ? Sizing::Fit : Sizing::Fill;
    // The number is 0 for fit and fill.
    _fixedSize[axis] = static_cast<float>(length.value_or(0));
}

Vec2 RectTransform::Size() {
    RebuildLayout();
    return _size;
}

Rect RectTransform::LocalRect() {
    RebuildLayout();
    return PlacedRect();
}

Rect RectTransform::WorldRect() {
    // Needs its own statement: the layout sets the LocalPosition that WorldTransform() depends on,
    // and C++ does not fix the order in which arguments are evaluated.
    const Rect local = LocalRect();
    return BoundsOf(local, GetNode().WorldTransform());
}

Rect RectTransform::ScreenRect() {
    const Canvas* canvas = GetNode().GetInParents<Canvas>();
    return BoundsOf(WorldRect(), canvas ? canvas->View() : Canvas::ToPixels());
}

void RectTransform::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void RectTransform::SetSizing(int axis, Sizing sizing, float length) {
    _sizing[axis] = sizing;
    _fixedSize[axis] = length;
    MarkDirty();
}

void RectTransform::SetAnchor(Vec2 anchor) {
    _anchor = anchor;
    // The parent's pass is what places this rectangle by its anchor, so marking this one alone
    // would not be enough; MarkDirty marks the ancestors as well.
    MarkDirty();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    MarkDirty();
}

void RectTransform::SetMargin(const Insets& margin) {
    _margin = margin;
    MarkDirty();
}

void RectTransform::SetOffset(Vec2 offset) {
    _offset = offset;
    // The same sum that Place makes. With a place of (100, 0), an offset of (5, 0) gives (105, 0).
    GetNode().LocalPosition = _place + offset;
}

void RectTransform::MoveTo(Vec2 worldPosition) {
    // Brings _place up to date, as the offset is measured from it. The position is then set in
    // world space and read back in the parent's space.
    RebuildLayout();
    GetNode().SetPosition(worldPosition);
    _offset = GetNode().LocalPosition - _place;
}

RectTransform* RectTransform::ParentRect() const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->Get<RectTransform>() : nullptr;
}

const RectTransform::Parts& RectTransform::GetParts() {
    // Components are only ever added, so the new ones are at the end.
    for (const auto& components = GetNode().Components(); _partsSeen < components.size(); ++_partsSeen) {
        Component* component = components[_partsSeen].get();
        // Tested apart from the chain below, because a handler can be a graphic or a widget as
        // well.
        if (dynamic_cast<PointerHandler*>(component))
            _parts.Handlers.push_back(component);
        // The first match wins, so the order matters for a class that fits several of these.
        // Disabled components are listed too, and callers check IsEnabled() where it matters to
        // them.
        if (auto* graphic = dynamic_cast<Graphic*>(component))
            _parts.Graphics.push_back(graphic);
        else if (auto* group = dynamic_cast<LayoutGroup*>(component))
            _parts.Group = group;
        else if (auto* canvas = dynamic_cast<Canvas*>(component))
            _parts.OwnCanvas = canvas;
        else if (auto* renderer = dynamic_cast<Renderer*>(component))
            _parts.Renderers.push_back(renderer);
        else if (auto* widget = dynamic_cast<Widget*>(component))
            _parts.Widgets.push_back(widget);
    }
    return _parts;
}

std::span<RectTransform* const> RectTransform::Children() {
    CollectChildren();
    // The span points into the member and holds only until the list is next rebuilt.
    return _children;
}

std::span<RectTransform* const> RectTransform::LaidOutChildren() {
    CollectChildren();
    return _laidOutChildren;
}

void RectTransform::CollectChildren() {
    if (std::exchange(_areChildrenKnown, true))
        return;
    _children.clear();
    _laidOutChildren.clear();
    for (Node* child : GetNode().Children()) {
        if (!child->IsActive())
            continue;
        // Adds a rectangle to a child that has none.
        RectTransform& rect = Of(*child);
        _children.push_back(&rect);
        // It stays in _children, so it can be tapped and its own anchor places it even inside a
        // group.
        if (rect._ignoresLayout)
            continue;
        _laidOutChildren.push_back(&rect);
        // A cell that comes back from a pool must not keep the position it had there.
        if (GetParts().Group)
            rect._isPlaced = false;
    }
}

void RectTransform::OnChildrenChanged() {
    _areChildrenKnown = false;
    MarkDirty();
}
