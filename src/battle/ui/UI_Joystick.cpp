/*
 * Turns a touch into a move direction for the game manager, and a fast outward flick into a roll.
 * A press fixes _center, each drag is measured from it, and a release sets the direction back to
 * zero. The last offset and distance are kept between drags so that IsFlick can compare two steps.
 * Hiding the stick and changing the time scale go through the same release.
 */
#include "battle/ui/UI_Joystick.h"

#include "battle/creatures/PlayerController.h"
#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/CanvasGroup.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "state/GameManager.h"

REGISTER_COMPONENT(UI_Joystick);

namespace {

// A share of the radius: with a radius of 100, a finger 8 units out does not move the player.
constexpr float DEAD_ZONE = 0.1f;
// A flick is one step of a drag that gains so many units, ends so many radii out, and turns less than so many degrees.
constexpr float SNAP_THRESHOLD = 50;
constexpr float ROLL_DISTANCE_MULTIPLIER = 1.5f;
constexpr float MAX_ANGLE_DIFF = 10;
// In seconds of Clock::Time. The last roll starts far in the past, so the first flick need not
// wait.
constexpr float ROLL_COOLDOWN = 10;

} // namespace

bool UI_Joystick::Init() {
    if (!UI_Scene::Init())
        return false;
    // One below the game scene's order, so that the display's own buttons come before this touch
    // zone.
    Managers::UI().SetCanvas(GetNode(), false, Define::UI_GAMESCENE_SORT_CLOSED - 1);
    Managers::UI().OnTimeScaleChanged.Subscribe(this, &UI_Joystick::OnTimeScaleChanged);
    BindObject<Objects>();
    // A background 250 units high gives a radius of 100.
    _joystickRadius = RectTransform::Of(GetObject(Objects::JoystickBG)).Size().y / 2.5f;

    UI_EventHandler& zone = UI_EventHandler::Of(GetNode());
    zone.OnPointerDownHandler.Subscribe(this, &UI_Joystick::OnPointerDown);
    zone.OnDragHandler.Subscribe(this, &UI_Joystick::OnDrag);
    zone.OnPointerUpHandler.Subscribe(this, [this](const PointerEvent&) { OnPointerUp(); });
    return true;
}

void UI_Joystick::SetActiveJoystick(bool isActive) {
    auto& stick = Get<CanvasGroup>(Objects::Stick);
    Tween::KillAll(stick);
    Tween::Fade(stick, isActive ? 1 : 0, 0.2f);
}

void UI_Joystick::OnPointerDown(const PointerEvent& event) {
    SetActiveJoystick(true);
    // A flexible stick is centred under the finger. Otherwise the centre stays put, and a touch
    // away from it deflects the stick from the first drag.
    _center = Managers::Game().JoystickType == Define::JoystickType::Flexible ? event.Position : RestingPlace();
    for (const Objects part : {Objects::JoystickBG, Objects::Handler}) {
        Tween::KillAll(GetObject(part));
        RectTransform::Of(GetObject(part)).MoveTo(_center);
    }
}

void UI_Joystick::OnDrag(const PointerEvent& event) {
    const Vec2 offset = event.Position - _center;
    const float strength = Clamp01(Length(offset) / _joystickRadius);
    // With a radius of 100, 50 units out give half strength and 160 are held at 1. The dead zone
    // also keeps a zero offset from being normalized.
    const Vec2 deflection = strength < DEAD_ZONE ? Vec2(0) : Normalized(offset) * strength;
    Glide(Objects::Handler, _center + deflection * _joystickRadius, 0.05f);
    Managers::Game().SetMoveDir(deflection);
    // Tests the raw offset, since the clamped deflection could never reach the 1.5 radii that a
    // flick needs.
    if (IsFlick(offset) && Clock::Time() - _lastRollTime > ROLL_COOLDOWN)
        TriggerRoll(Normalized(offset));
    // Saved after the test, which needs the previous step. Saved earlier, the gain would always be
    // 0.
    _lastDistance = Length(offset);
    _lastOffset = offset;
}

void UI_Joystick::OnPointerUp() {
    Managers::Game().SetMoveDir(Vec2(0));
    for (const Objects part : {Objects::JoystickBG, Objects::Handler})
        Glide(part, RestingPlace(), 0.1f);
    SetActiveJoystick(false);
    _lastDistance = 0;
}

void UI_Joystick::OnTimeScaleChanged(int timeScale) {
    OnPointerUp();
    GetNode().SetActive(timeScale == 1);
}

bool UI_Joystick::IsFlick(Vec2 offset) const {
    const float distance = Length(offset);
    // Wraps the difference into half a turn either way: from 179 to -179 degrees is -358, which
    // becomes 2.
    const float turn = _lastOffset == Vec2(0) ? 0 : std::remainder(AngleOf(offset) - AngleOf(_lastOffset), 360.f);
    return distance > _joystickRadius * ROLL_DISTANCE_MULTIPLIER && distance - _lastDistance > SNAP_THRESHOLD &&
           std::abs(turn) < MAX_ANGLE_DIFF;
}

void UI_Joystick::TriggerRoll(Vec2 direction) {
    Log::Info("Roll Triggered by Joystick Flick!");
    _lastRollTime = Clock::Time();
    if (PlayerController* player = Managers::Game().Player)
        player->Roll(direction);
}

void UI_Joystick::Glide(Objects part, Vec2 position, float seconds) {
    Node& node = GetObject(part);
    Tween::KillAll(node);
    Tween::Custom(node, seconds, [&node, position] {
        return [&node, position, from = node.Position()](float t) {
            RectTransform::Of(node).MoveTo(Lerp(from, position, t));
        };
    });
}
