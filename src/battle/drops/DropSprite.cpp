/*
 * Draws a drop whose whole motion follows from the time since SpringUp, so nothing has to be
 * updated between frames. Draw uses the node's position, while DrawAt lets a caller supply one.
 */
#include "battle/drops/DropSprite.h"

#include "engine/core/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/tween/Ease.h"

REGISTER_COMPONENT(DropSprite);

namespace {

constexpr float SPRING_TIME = 0.35f;
constexpr float HALO_SCALE = 2.2f;

} // namespace

void DropSprite::Configure(const Markup& markup) {
    Renderer::Configure(markup);
    Sprite::Read(markup, "sprite", Picture);
    markup.Read("size", _size);
    Sprite::Read(markup, "haloSprite", _haloSprite);
    markup.Read("halo", _halo);
    // Taking 0.6 of the side instead of half leaves room for the pulse: at size 1 and Scale 1 the
    // halo reaches 1.2 from the centre, and this gives 1.32.
    Extent = _size * (_haloSprite ? HALO_SCALE : 1) * 0.6f;
}

void DropSprite::SpringUp() {
    _landingTime = Clock::Time();
}

void DropSprite::Draw(DrawList& list) {
    DrawAt(list, GetNode().Position());
}

void DropSprite::DrawAt(DrawList& list, Vec2 position) const {
    if (!Picture)
        return;
    const auto age = static_cast<float>(Clock::Time() - _landingTime);
    const float spring = Clamp01(age / SPRING_TIME);
    const float hover = std::sin(age * 3.5f);
    const float size = _size * Scale * (spring < 1 ? Eased(Ease::OutBack, spring) : 1);
    // The hop is zero at both ends of the spring and peaks at 0.6 halfway.
    const Affine place{.Origin = position + Vec2(0, 2.4f * spring * (1 - spring) + 0.07f * _size * hover)};

    if (_haloSprite) {
        const Rect halo = Rect::Around(Vec2(0), Vec2(size * (HALO_SCALE + 0.2f * hover)));
        list.Simple(_haloSprite, place * Affine::Of(Vec2(0), age * 25, Vec2(1)), halo,
                    {.Tint = _halo, .Additive = true});
    }
    list.Simple(Picture, place, Rect::Around(Vec2(0), Vec2(size)), {});
}
