#pragma once

#include "engine/core/Event.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/PointerHandler.h"

// A clipped window on its first child, which is as long as its content needs. It follows drags and the wheel, coasts,
// and springs back from its ends, all in real time. Drags on the buttons inside it reach it by themselves.
// Attributes: horizontal, padding, and align for content that is shorter than the view.
class ScrollView : public LayoutGroup, public PointerHandler {
public:
    Event<> OnScrolled;

    Node* Content() const;
    // How far it has scrolled from the top or the left: in canvas units, and from 0 to 1. Setting either stops it.
    float Position() const { return _position; }
    void SetPosition(float position);
    float Progress();
    void SetProgress(float progress);
    // Scrolls as little as shows the whole of a node under it.
    virtual void ScrollIntoView(Node& node);
    void CenterOn(Node& node);
    bool IsMoving() const { return _isDragged || _velocity != 0 || _position != RestingPlace(); }

    void Configure(const Markup& markup) override;
    void OnCreate() override { GetRect().Clips = true; }
    void OnHide() override;
    void OnLateFrame() override;
    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange(const Rect& room) override;

    void OnPointerDown(const PointerEvent&) override { _velocity = 0; }
    bool TakesDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

protected:
    // Where it comes to rest from the present position.
    virtual float RestingPlace() const { return std::clamp(_position, _first, _last); }
    // The position at which the middle of a rectangle under the content is in the middle of the view.
    float PositionCentering(const RectTransform& rect) const;
    void Move(float position);

    int _axis = AXIS_Y;
    float _first = 0;
    float _last = 0;
    float _velocity = 0;

private:
    // The direction in which the content moves as the position grows.
    Vec2 Forward() const { return _axis == AXIS_Y ? Vec2(0, 1) : Vec2(-1, 0); }
    Rect BoundsInView(const RectTransform& rect) const;

    float _position = 0;
    float _previousPosition = 0;
    // Where the finger would have it, were there no ends.
    float _pulledPosition = 0;
    bool _isDragged = false;
    bool _isAligned = false;
};
