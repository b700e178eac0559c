/*
 * Scrolls the first child of a layout group along one axis, while further children are overlays
 * placed in the room itself. Arrange places the content as for position zero and shifts it by an
 * offset along Forward(), so that Move can scroll without a new layout. Drags and SetPosition
 * change _position directly. Between drags, OnLateFrame lets the remaining speed run out and draws
 * the view to RestingPlace(), which a derived view can override.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"

REGISTER_COMPONENT(ScrollView);

namespace {

// Rates of exponential decay, per second.
constexpr float FRICTION = 2.5f;
constexpr float FRICTION_PAST_END = 30;
constexpr float SPRING = 14;
constexpr float VELOCITY_SMOOTHING = 25;

// Exponential decay never reaches zero, so a glide slower than this is ended.
constexpr float STOP_SPEED = 20;
constexpr float MAX_STRETCH = 300;
constexpr float WHEEL_STEP = 160;

// The share that is left after this frame. Two short frames multiply to the same share as one long
// one, so the motion does not depend on the frame rate. Rate 2.5 over 0.4 seconds leaves exp(-1),
// about 0.37.
float Decay(float rate) {
    return std::exp(-rate * Clock::RealDelta());
}

} // namespace

void ScrollView::Configure(const Markup& markup) {
    LayoutGroup::Configure(markup);
    _isAligned = markup.Has("align");
    // The default is the present axis, so the one that PageView sets in its constructor survives
    // without the attribute.
    _axis = markup.Get("horizontal", _axis == AXIS_X) ? AXIS_X : AXIS_Y;
}

Node* ScrollView::Content() const {
    return Children().empty() ? nullptr : &Children().front()->GetNode();
}

float ScrollView::PreferredWidth() {
    if (!Content())
        return 0;
    RectTransform& content = *Children().front();
    return content.Preferred(AXIS_X, content.SizingOf(AXIS_X, Sizing::Fit)) + Padding.Total().x;
}

float ScrollView::PreferredHeight(float width) {
    if (!Content())
        return 0;
    RectTransform& content = *Children().front();
    // Content that scrolls sideways keeps its preferred width however narrow the view is, so its
    // height is measured for that width.
    const float contentWidth = (_axis == AXIS_X ? PreferredWidth() : width) - Padding.Total().x;
    return content.Preferred(AXIS_Y, content.SizingOf(AXIS_Y, Sizing::Fit), contentWidth) + Padding.Total().y;
}

void ScrollView::Arrange(const Rect& room) {
    if (!Content())
        return;
    Vec2 size = room.Size();
    // The content is as long as it asks to be along the axis and as wide as the room across it.
    // The room comes without padding but both functions count it, so it is added to the width and
    // taken off the result.
    size[_axis] =
        (_axis == AXIS_X ? PreferredWidth() : PreferredHeight(size.x + Padding.Total().x)) - Padding.Total()[_axis];
    // Content of 1000 in a room of 400 can scroll by 600; content that fits cannot scroll.
    _last = std::max(size[_axis] - room.Size()[_axis], 0.f);
    // (0, 1) lines up the top left corners: with those lengths on a vertical view the corner lies
    // 600 below the room's, and the tops meet. An alignment counts only if it was given and the
    // content fits.
    const Vec2 corner = room.Min + (room.Size() - size) * (_isAligned && _last == 0 ? Alignment : Vec2(0, 1));
    Children().front()->Place({corner, corner + size});
    Children().front()->SetOffset(Forward() * _position);
    for (RectTransform* overlay : Children().subspan(1))
        overlay->PlaceIn(room, Vec2(0.5f), Sizing::Fill, Sizing::Fill);
}

void ScrollView::Move(float position) {
    if (std::exchange(_position, position) == position)
        return;
    if (Content())
        Children().front()->SetOffset(Forward() * position);
    OnScrolled.Raise();
}

void ScrollView::SetPosition(float position) {
    // The layout sets _first and _last, so it has to come before the clamp.
    GetRect().RebuildLayout();
    _velocity = 0;
    Move(std::clamp(position, _first, _last));
}

float ScrollView::Progress() {
    GetRect().RebuildLayout();
    return _last > _first ? Clamp01((_position - _first) / (_last - _first)) : 0;
}

void ScrollView::SetProgress(float progress) {
    GetRect().RebuildLayout();
    SetPosition(Lerp(_first, _last, progress));
}

// Built from the local transforms, so that it holds while the view itself is scaled to nothing.
Rect ScrollView::BoundsInView(const RectTransform& rect) const {
    Affine transform;
    // Stops below the view's own node, so the result is in the view's space. Each parent goes on
    // the left, to apply after its child.
    for (const Node* node = &rect.GetNode(); node && node != &GetNode(); node = node->Parent())
        transform = node->LocalTransform() * transform;
    return BoundsOf(rect.PlacedRect(), transform);
}

float ScrollView::PositionCentering(const RectTransform& rect) const {
    // The bounds already include the present scroll, so the remaining distance is added to
    // _position. At position 100, with the center still 80 short along Forward(), the answer is
    // 180.
    return _position + glm::dot(GetRect().PlacedRect().Center() - BoundsInView(rect).Center(), Forward());
}

void ScrollView::CenterOn(Node& node) {
    GetRect().RebuildLayout();
    SetPosition(PositionCentering(RectTransform::Of(node)));
}

void ScrollView::ScrollIntoView(Node& node) {
    // Size() also updates the layout, which BoundsInView relies on.
    const float view = GetRect().Size()[_axis];
    const RectTransform& rect = RectTransform::Of(node);
    // How far from centered the node can be and still show whole. A view of 400 and a node of 100
    // give 150: if centered is 500, position 200 becomes 350 and 400 stays. A node larger than the
    // view gets no slack and is centered.
    const float slack = std::max(view - BoundsInView(rect).Size()[_axis], 0.f) / 2;
    const float centered = PositionCentering(rect);
    SetPosition(std::clamp(_position, centered - slack, centered + slack));
}

void ScrollView::OnHide() {
    _isDragged = false;
    _velocity = 0;
    Move(RestingPlace());
}

void ScrollView::OnLateFrame() {
    const float delta = Clock::RealDelta();
    if (_isDragged) {
        // A frame without duration keeps the old speed and avoids a division by zero. The blend
        // evens out uneven pointer events, and a longer frame gives the new speed more weight.
        if (delta > 0)
            _velocity = Lerp((_position - _previousPosition) / delta, _velocity, Decay(VELOCITY_SMOOTHING));
        _previousPosition = _position;
        return;
    }
    if (!IsMoving())
        return;
    const float gap = _position - RestingPlace();
    _velocity *= Decay(gap == 0 ? FRICTION : FRICTION_PAST_END);
    if (std::abs(_velocity) < STOP_SPEED)
        _velocity = 0;
    // The last half unit is dropped, so that the view arrives exactly. A gap of 100 shrinks to
    // about 50 in 0.05 seconds.
    const float gapLeft = std::abs(gap) < 0.5f ? 0 : gap * Decay(SPRING);
    Move(RestingPlace() + gapLeft + _velocity * delta);
}

// A drag across the view's direction is left to a view further out, if there is one.
bool ScrollView::TakesDrag(const PointerEvent& event) const {
    const Vec2 moved = glm::abs(event.Position - event.PressPosition);
    const Node* parent = GetNode().Parent();
    return moved[_axis] >= moved[1 - _axis] || !parent || !parent->GetInParents<ScrollView>();
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _isDragged = true;
    _velocity = 0;
    // _pulledPosition follows the pointer without the resistance that OnDrag applies past the
    // ends.
    _pulledPosition = _previousPosition = _position;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // OnHide may have ended the drag while the pointer is still down.
    if (!_isDragged)
        return;
    // The movement is turned into the view's own space, so the content keeps up with the pointer
    // in a scaled view: at scale 2, 10 units count as 5.
    _pulledPosition += glm::dot(GetNode().WorldTransform().Inverse().Vector(event.Delta), Forward());
    const float inside = std::clamp(_pulledPosition, _first, _last);
    const float beyond = _pulledPosition - inside;
    // Past an end the content follows at half speed at first and ever more slowly: 600 beyond
    // shows as 150, and MAX_STRETCH is never reached.
    Move(inside + beyond * MAX_STRETCH / (std::abs(beyond) + 2 * MAX_STRETCH));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    // _velocity is kept, for OnLateFrame to glide on with.
    _isDragged = false;
}

bool ScrollView::OnWheel(float notches) {
    // False passes the wheel on to a view further out. A view that can scroll uses it even at its
    // end.
    if (_last <= _first)
        return false;
    SetPosition(_position - notches * WHEEL_STEP);
    return true;
}
