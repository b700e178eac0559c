/*
 * Moves the battle's camera once a frame, late. Each frame first steps the zoom, then the jolt,
 * then the shake. A running shake decides the position and ends the frame's work; otherwise the
 * view follows the player, held back from the map's edges. The jolt is an offset added in either
 * case, and an open popup ends both tremors.
 */
#include "battle/CameraController.h"

#include "battle/Map.h"
#include "battle/creatures/PlayerController.h"
#include "engine/core/Clock.h"
#include "engine/core/Noise.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "state/GameManager.h"

REGISTER_COMPONENT(CameraController);

namespace {

// In units of orthographic size a second.
constexpr float WIDENING_SPEED = 4;
// The sizes lie 5 apart, so widening takes 5 / 4 = 1.25 seconds and narrowing 5 / 0.125 = 40.
constexpr float NARROWING_SPEED = 0.125f;

constexpr float SHAKE_TIME = 0.25f;
// A tremor stays within half a unit, so a shake moves the view by at most 0.4 on an axis.
constexpr float SHAKE_STRENGTH = 0.8f;
constexpr float SHAKE_FREQUENCY = 10;
// Where on the noise a shake starts, either way from zero.
constexpr float SHAKE_START_TICKS = 10;
constexpr float JOLT_TIME = 0.2f;
constexpr float JOLT_STRENGTH = 0.25f;
constexpr float JOLT_FREQUENCY = 20;

// Within half a unit of zero on each axis.
Vec2 Tremor(float tick) {
    // The axes read the noise along different lines, so they do not move in step.
    return Vec2(PerlinNoise(tick, 0), PerlinNoise(0, tick)) - 0.5f;
}

} // namespace

float CameraController::Width() {
    return Height() * Screen::Size().x / Screen::Size().y;
}

void CameraController::Shake() {
    if (_shake)
        return;
    _shake = Shaking{.Tick = _shakeChance.Range(-SHAKE_START_TICKS, SHAKE_START_TICKS), .From = GetNode().Position()};
}

void CameraController::Jolt() {
    _joltLeft = JOLT_TIME;
}

void CameraController::ZoomOut() {
    // A request during any other phase is dropped, not kept for later; ZoomIn likewise ignores a
    // view that is still widening.
    if (_zoom == Zoom::Normal)
        _zoom = Zoom::Widening;
}

void CameraController::ZoomIn() {
    if (_zoom == Zoom::Wide)
        _zoom = Zoom::Narrowing;
}

void CameraController::OnCreate() {
    _camera = &GetNode().GetOrAdd<Camera>();
    _camera->OrthographicSize = NORMAL_SIZE;
}

// While the player's shake runs the view stands where it was and only trembles; it follows again when that ends.
void CameraController::OnLateFrame() {
    UpdateZoom();
    if (Managers::UI().GetPopupCount() > 0)
        _joltLeft = 0;
    // Stepped before the shake can return early, so a jolt runs out during a shake too.
    const Vec2 jolt = UpdateJolt();
    if (UpdateShake())
        return GetNode().SetPosition(_shake->From + Tremor(_shake->Tick) * SHAKE_STRENGTH + jolt);
    const GameManager& game = Managers::Game();
    if (!game.Player || !game.CurrentMap)
        return;
    // How far the view's centre may stray from the origin. With a map of 100 by 100 and a 16:9
    // screen that is 50 - 37.3 = 12.7 across and 50 - 21 = 29 up. A map smaller than the view
    // gives 0, which keeps the view centred.
    const Vec2 reach = glm::max(game.CurrentMap->MapSize / 2.f - Vec2(Width(), Height()), Vec2(0));
    const Vec2 player = game.Player->GetNode().DrawTransform().Origin;
    GetNode().SetPosition(glm::clamp(player, -reach, reach) + jolt);
}

void CameraController::UpdateZoom() {
    float& size = _camera->OrthographicSize;
    if (_zoom == Zoom::Widening) {
        size = MoveTowards(size, WIDE_SIZE, WIDENING_SPEED * Clock::Delta());
        if (size >= WIDE_SIZE)
            _zoom = Zoom::Wide;
    } else if (_zoom == Zoom::Narrowing) {
        size = MoveTowards(size, NORMAL_SIZE, NARROWING_SPEED * Clock::Delta());
        if (size <= NORMAL_SIZE)
            _zoom = Zoom::Normal;
    }
}

// An open popup cuts the shake short and puts the view back where it stood.
bool CameraController::UpdateShake() {
    if (!_shake)
        return false;
    // Tested before the time is advanced. On the frame that ends the shake, OnLateFrame goes
    // straight on to follow the player if there is a player and a map.
    if (_shake->Elapsed >= SHAKE_TIME || Managers::UI().GetPopupCount() > 0) {
        GetNode().SetPosition(_shake->From);
        _shake.reset();
        return false;
    }
    _shake->Elapsed += Clock::Delta();
    _shake->Tick += Clock::Delta() * SHAKE_FREQUENCY;
    return true;
}

Vec2 CameraController::UpdateJolt() {
    // Takes the time left before this frame's step, so a new jolt starts at full strength. With
    // 0.1 of 0.2 seconds left it has half.
    const float left = std::exchange(_joltLeft, _joltLeft - Clock::Delta());
    if (left <= 0)
        return Vec2(0);
    // The remainder keeps the tick below 2000, where a float still resolves small steps however
    // long the game has run.
    const auto tick = static_cast<float>(std::fmod(Clock::Time(), 100)) * JOLT_FREQUENCY;
    return Tremor(tick) * JOLT_STRENGTH * (left / JOLT_TIME);
}
