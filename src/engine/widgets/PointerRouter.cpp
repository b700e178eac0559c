/*
 * Turns input events into calls on pointer handlers. A press searches the canvases from the top
 * for the rectangle under the pointer, then Bubble climbs from there to the node that receives.
 * _event, _hit, _pressed and _dragged carry the gesture from Press through Move to Release; the
 * node that is pressed and the one that is dragged may differ. EndPress closes both, and also runs
 * ahead of a new press.
 */
#include "engine/widgets/PointerRouter.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"

namespace {

// In canvas units: a finger that moves less than this is still tapping.
constexpr float DRAG_THRESHOLD = 18;

// Returns a copy, so that a hook may add components to the node while Send is still going through
// the list. A node without a rectangle has no handlers here.
std::vector<PointerHandler*> HandlersOf(Node& node) {
    std::vector<PointerHandler*> handlers;
    if (auto* rect = node.Get<RectTransform>())
        for (Component* component : rect->GetParts().Handlers)
            if (auto* handler = dynamic_cast<PointerHandler*>(component);
                component->IsEnabled() && handler->TakesPointer())
                handlers.push_back(handler);
    return handlers;
}

bool IsOperable(const Node& node) {
    // A node without a Control only has to be active.
    const auto* control = node.Get<Control>();
    return node.IsActiveInTree() && (!control || control->IsInteractable());
}

void Send(Node* node, void (PointerHandler::*hook)(const PointerEvent&), const PointerEvent& event) {
    // The node is tested again before each handler, since the hook of the one before may have
    // destroyed it.
    if (node)
        for (PointerHandler* handler : HandlersOf(*node))
            if (!node->IsDestroyed())
                Log::Guard(node->Name(), [&] { (handler->*hook)(event); });
}

// The first node from `start` upwards, within its canvas, that has a handler which `accepts`.
template <class Predicate>
Node* Bubble(Node* start, const Predicate& accepts) {
    // The node that holds the canvas is still asked, and the climb ends after it.
    for (Node* node = start; node; node = node->Get<Canvas>() ? nullptr : node->Parent())
        for (PointerHandler* handler : HandlersOf(*node))
            if (accepts(*node, *handler))
                return node;
    return nullptr;
}

Node* Receiver(Node* hit) {
    // Takes a control that is not interactable as well. Press turns it down afterwards, so such a
    // control swallows the tap instead of passing it to a parent.
    return Bubble(hit, [](const Node&, const PointerHandler&) { return true; });
}

bool LetsTapsThrough(RectTransform& rect) {
    const auto& widgets = rect.GetParts().Widgets;
    return std::any_of(widgets.begin(), widgets.end(),
                       [](Widget* w) { return w->IsEnabled() && w->LetsTapsThrough(); });
}

// `point` is in the space of the rectangle's parent.
Node* HitTree(RectTransform& rect, Vec2 point) {
    Node& node = rect.GetNode();
    // A scale of zero on either axis leaves no inverse to take below. The return skips the
    // children too.
    if (node.LocalScale.x * node.LocalScale.y == 0 || LetsTapsThrough(rect))
        return nullptr;
    point = node.LocalTransform().Inverse().Point(point);
    const bool isInside = rect.PlacedRect().Contains(point);
    // Without Clips the search goes on, because children may stick out of their parent.
    if (rect.Clips && !isInside)
        return nullptr;
    const auto children = rect.Children();
    // Goes from last to first, so the later of two overlapping siblings wins. A child with its own
    // canvas is skipped, as HitTest goes through the canvases itself.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Node* hit = (*child)->GetParts().OwnCanvas ? nullptr : HitTree(**child, point))
            return hit;
    return isInside && (rect.BlocksTaps || !HandlersOf(node).empty()) ? &node : nullptr;
}

Vec2 ToCanvas(Vec2 pixel) {
    return Canvas::ToPixels().Inverse().Point(pixel);
}

} // namespace

PointerRouter::PointerRouter() {
    World::Get<Input>();
}

Node* PointerRouter::HitTest(Vec2 pixel) const {
    for (const Canvas* canvas : World::Get<Canvases>().TopmostFirst()) {
        if (canvas->IsWorldSpace)
            continue;
        RectTransform& rect = RectTransform::Of(canvas->GetNode());
        // HitTree reads PlacedRect(), which does not update the layout by itself.
        rect.RebuildLayout();
        const Node* parent = canvas->GetNode().Parent();
        // HitTree wants the point in the space of the canvas node's parent; a canvas at the root
        // needs no conversion.
        const Affine toParent = parent ? parent->WorldTransform().Inverse() : Affine{};
        if (Node* hit = HitTree(rect, toParent.Point(ToCanvas(pixel))))
            return hit;
    }
    return nullptr;
}

Node* PointerRouter::TapTarget(Vec2 pixel) const {
    return Receiver(HitTest(pixel));
}

void PointerRouter::Run(Phase phase) {
    if (phase != Phase::Input)
        return;
    // The wheel is ignored while the pointer is down. If it turned only sideways, x counts with
    // its sign flipped: 1 to the right is -1 notch.
    for (const InputEvent& event : World::Get<Input>().Events()) {
        if (event.Type == InputEvent::Kind::PointerDown)
            Press(event.Position);
        else if (event.Type == InputEvent::Kind::PointerMove)
            Move(event.Position);
        else if (event.Type == InputEvent::Kind::PointerUp)
            Release(event.Position);
        else if (event.Type == InputEvent::Kind::Wheel && !_isDown)
            Turn(event.Position, event.Wheel.y != 0 ? event.Wheel.y : -event.Wheel.x);
    }
}

void PointerRouter::Press(Vec2 pixel) {
    // The release of the last press may have been lost with the window's focus.
    EndPress();
    const Vec2 position = ToCanvas(pixel);
    _event = {.Position = position, .ScreenPosition = position + Canvas::ScreenSize() / 2.f, .PressPosition = position};
    _isDown = true;
    _hasLeftPressPoint = false;
    // Kept for BeginDrag, which climbs from here again and may stop at another node than the press
    // did.
    _hit = HitTest(pixel);
    Node* receiver = Receiver(_hit);
    _pressed = receiver && IsOperable(*receiver) ? receiver : nullptr;
    Send(_pressed, &PointerHandler::OnPointerDown, _event);
}

void PointerRouter::Move(Vec2 pixel) {
    const Vec2 delta = ToCanvas(pixel) - _event.Position;
    // A move below 0.01 units is dropped without updating _event.Position, so slow movement adds
    // up until it counts.
    if (!_isDown || LengthSquared(delta) < 1e-4f)
        return;
    _event.Delta = delta;
    _event.Position += delta;
    _event.ScreenPosition += delta;
    // Measured from the press, not from the last event. The flag is set even if no node takes the
    // drag, so the search runs once per press.
    if (!_hasLeftPressPoint && Distance(_event.Position, _event.PressPosition) >= DRAG_THRESHOLD)
        BeginDrag();
    if (_dragged && _dragged->IsActiveInTree())
        Send(_dragged, &PointerHandler::OnDrag, _event);
}

void PointerRouter::BeginDrag() {
    _hasLeftPressPoint = true;
    _dragged = Bubble(_hit, [this](const Node& node, const PointerHandler& handler) {
        return IsOperable(node) && handler.TakesDrag(_event);
    });
    // If the same node takes the drag, it stays pressed and hears OnPointerUp from EndPress. If no
    // node takes it, the press goes on and can still become a click.
    if (_dragged && _dragged != _pressed)
        Send(std::exchange(_pressed, nullptr), &PointerHandler::OnPointerUp, _event);
    Send(_dragged, &PointerHandler::OnBeginDrag, _event);
}

void PointerRouter::Release(Vec2 pixel) {
    Move(pixel);
    // Worked out before EndPress clears _pressed and _dragged. Whether the node is operable is
    // asked after it, because OnPointerUp may have changed that.
    const Handle<Node> clicked = _pressed && !_dragged && TapTarget(pixel) == _pressed ? _pressed : nullptr;
    EndPress();
    if (clicked && IsOperable(*clicked))
        Send(clicked, &PointerHandler::OnPointerClick, _event);
}

void PointerRouter::EndPress() {
    _isDown = false;
    // Each field is emptied before its hook runs, so a hook that asks for Pressed() no longer
    // finds the node.
    Send(std::exchange(_pressed, nullptr), &PointerHandler::OnPointerUp, _event);
    Send(std::exchange(_dragged, nullptr), &PointerHandler::OnEndDrag, _event);
}

void PointerRouter::Turn(Vec2 pixel, float notches) const {
    // The search itself does the work: OnWheel is called on one handler after another until one
    // returns true.
    Bubble(HitTest(pixel), [notches](const Node&, PointerHandler& handler) { return handler.OnWheel(notches); });
}
