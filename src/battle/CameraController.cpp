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
constexpr float NARROWING_SPEED = 0.125f;

constexpr float SHAKE_TIME = 0.25f;
constexpr float SHAKE_STRENGTH = 0.8f;
constexpr float SHAKE_FREQUENCY = 10;
constexpr float JOLT_TIME = 0.2f;
constexpr float JOLT_STRENGTH = 0.25f;
constexpr float JOLT_FREQUENCY = 20;

// Within half a unit of zero on each axis.
Vec2 Tremor(float frequency) {
    const auto tick = static_cast<float>(std::fmod(Clock::Time(), 100)) * frequency;
    return Vec2(PerlinNoise(tick, 0.3f), PerlinNoise(0.7f, tick)) - 0.5f;
}

} // namespace

float CameraController::Width() {
    return Height() * Screen::Size().x / Screen::Size().y;
}

void CameraController::Shake() {
    if (_shakeLeft <= 0)
        _shakeLeft = SHAKE_TIME;
}

void CameraController::Jolt() {
    _joltLeft = JOLT_TIME;
}

void CameraController::ZoomOut() {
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

// The shake is laid over the following. Contact damage shakes without a break, and the view must keep up meanwhile.
void CameraController::OnLateFrame() {
    UpdateZoom();
    const GameManager& game = Managers::Game();
    if (!game.Player || !game.CurrentMap)
        return;
    const Vec2 reach = glm::max(game.CurrentMap->MapSize / 2.f - Vec2(Width(), Height()), Vec2(0));
    const Vec2 player = game.Player->GetNode().DrawTransform().Origin;
    GetNode().SetPosition(glm::clamp(player, -reach, reach) + UpdateShake());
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

Vec2 CameraController::UpdateShake() {
    if (Managers::UI().GetPopupCount() > 0)
        _shakeLeft = _joltLeft = 0;
    Vec2 offset(0);
    if (_shakeLeft > 0)
        offset += Tremor(SHAKE_FREQUENCY) * SHAKE_STRENGTH;
    if (_joltLeft > 0)
        offset += Tremor(JOLT_FREQUENCY) * JOLT_STRENGTH * (_joltLeft / JOLT_TIME);
    _shakeLeft -= Clock::Delta();
    _joltLeft -= Clock::Delta();
    return offset;
}
