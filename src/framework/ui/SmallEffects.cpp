// Components that only templates use.

#include "engine/core/Clock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"

namespace {

// Drifts the picture of the raw image on its node diagonally, by `speed` repeats a second of game time.
class UVMover : public Component {
public:
    void Configure(const Markup& markup) override { markup.Read("speed", _speed); }
    void OnStart() override { _rawImage = GetNode().Get<RawImage>(); }

    void OnFrame() override {
        Rect& uv = _rawImage->UvRect;
        // The picture repeats, so whole turns are dropped before they cost precision.
        const Vec2 corner = glm::fract(uv.Min + Clock::Delta() * _speed);
        uv = {corner, corner + uv.Size()};
    }

private:
    Handle<RawImage> _rawImage;
    float _speed = 1;
};

// Each time it is shown, plays the tweens that wait on the particle effect on or under its node.
class UI_ParticlePlay : public Component {
public:
    void OnShow() override {
        if (const auto* particles = GetNode().GetInChildren<ParticleSystem>())
            Tween::PlayAll(*particles);
    }
};

// For trying out a layout: puts the node named by `rect` below the middle of the screen.
class UI_Test : public Component {
public:
    void Configure(const Markup& markup) override { _rect = markup.Require<std::string>("rect"); }
    void OnStart() override { RectTransform::Of(GetNode().Require(_rect)).MoveTo({0, -300}); }

private:
    std::string _rect;
};

} // namespace

REGISTER_COMPONENT(UVMover);
REGISTER_COMPONENT(UI_ParticlePlay);
REGISTER_COMPONENT(UI_Test);
