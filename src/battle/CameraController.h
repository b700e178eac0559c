#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Camera;

// Keeps the player in the middle of the battle's camera as far as the arena's edges allow, and shakes and zooms it.
// Everything here runs on game time.
class CameraController : public Component {
public:
    // Half the normal view, in world units. Zooming does not change them.
    static float Height() { return NORMAL_SIZE; }
    static float Width();

    // The player was hurt. A shake that is under way is neither restarted nor made longer.
    void Shake();
    // A critical hit landed: a lighter shake, which starts over each time.
    void Jolt();
    // Widens the view within about a second, unless it is wide or still narrowing.
    void ZoomOut();
    // Narrows a wide view again, over some forty seconds.
    void ZoomIn();

    void OnCreate() override;
    void OnLateFrame() override;

private:
    static constexpr float NORMAL_SIZE = 21;
    static constexpr float WIDE_SIZE = 26;

    enum class Zoom { Normal, Widening, Wide, Narrowing };

    void UpdateZoom();
    Vec2 UpdateShake();

    Camera* _camera = nullptr;
    Zoom _zoom = Zoom::Normal;
    float _shakeLeft = 0;
    float _joltLeft = 0;
};
