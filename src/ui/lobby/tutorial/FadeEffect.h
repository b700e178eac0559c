#pragma once

#include "engine/scene/Component.h"

#include <functional>

// Fades the image of its own node, on real time. Attribute: fadeDuration.
class FadeEffect : public Component {
public:
    void Configure(const Markup& markup) override;

    // What lies under the image comes in, as the image clears; or goes out.
    void FadeIn(std::function<void()> onComplete) { Fade(1, 0, std::move(onComplete)); }
    void FadeOut(std::function<void()> onComplete) { Fade(0, 1, std::move(onComplete)); }

private:
    void Fade(float from, float to, std::function<void()> onComplete);

    float _fadeDuration = 1;
};
