#pragma once

#include "framework/ui/UI_Scene.h"

// The stick that steers the player: a touch anywhere that the display leaves free. A quick outward flick rolls. It is
// seen only while it is held, and is hidden whenever the battle does not run at its normal speed.
class UI_Joystick : public UI_Scene {
public:
    bool Init() override;
    void OnHide() override { OnPointerUp(); }

    // How far the finger must go from the centre for full speed, in canvas units.
    float Radius() const { return _joystickRadius; }
    // Where a fixed stick is measured from.
    Vec2 RestingPlace() { return GetObject(Objects::Stick).Position(); }

private:
    NESTED_ENUM(Objects, Stick, JoystickBG, Handler);

    void SetActiveJoystick(bool isActive);
    void OnPointerDown(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnPointerUp();
    void OnTimeScaleChanged(int timeScale);
    bool IsFlick(Vec2 offset) const;
    void TriggerRoll(Vec2 direction);
    void Glide(Objects part, Vec2 position, float seconds);

    float _joystickRadius = 1;
    Vec2 _center{0};
    Vec2 _lastOffset{0};
    float _lastDistance = 0;
    double _lastRollTime = -1e9;
};
