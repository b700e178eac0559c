#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"

#include <optional>

class Camera;

// Keeps the player in the middle of the battle's camera as far as the arena's edges allow, and shakes and zooms it.
// Everything here runs on game time.
class CameraController : public Component {
public:
    // Half the normal view, in world units. Zooming does not change them.
    static float Height() { return NORMAL_SIZE; }
    static float Width();

    // The player was hurt. A shake that is under way is neither restarted nor made longer, and while one runs the
    // view does not follow the player.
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

    struct Shaking {
        float Elapsed = 0;
        float Tick = 0;
        // Where the view stood when the shake began.
        Vec2 From{0};
    };

    void UpdateZoom();
    // True while the shake runs.
    bool UpdateShake();
    Vec2 UpdateJolt();

    Camera* _camera = nullptr;
    Zoom _zoom = Zoom::Normal;
    std::optional<Shaking> _shake;
    // Decoration only, so it keeps a chance of its own, which starts afresh with each battle.
    RandomStream _shakeChance;
    float _joltLeft = 0;
};
