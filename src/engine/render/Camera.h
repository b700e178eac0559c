#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// An orthographic view of the world, centred on its node. Attributes: size, background.
class Camera : public Component {
public:
    static constexpr float DEFAULT_SIZE = 5;

    // The live camera that was shown last. Without one the world is seen from the origin at the default size.
    static Camera* Main();
    // From world units to screen pixels, through the main camera.
    static Affine WorldToScreen();

    // Half the height of the view, in world units.
    float OrthographicSize = DEFAULT_SIZE;
    Color Background = Colors::BLACK;

    // The part of the world that is in view.
    Rect View() const;

    void Configure(const Markup& markup) override;
    void OnShow() override;
    void OnHide() override;
};
