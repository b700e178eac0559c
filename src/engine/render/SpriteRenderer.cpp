/*
 * Draws a sprite about its node's origin. Configure takes the look from the markup; Draw turns it
 * into a transform, a rectangle and a paint for the DrawList call that fits the mode.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"

REGISTER_COMPONENT(SpriteRenderer);

Vec2 SpriteRenderer::NaturalSize() const {
    return _sprite ? _sprite->Size() / Sprite::UNITS_PER_WORLD_UNIT : Vec2(0);
}

void SpriteRenderer::Configure(const Markup& markup) {
    Renderer::Configure(markup);
    Sprite::Read(markup, "sprite", _sprite);
    markup.Read("color", _color);
    markup.Read("mode", Mode);
    markup.Read("flipX", FlipX);
    markup.Read("flipY", FlipY);
    markup.Read("additive", Additive);
    // An absent attribute leaves its optional as it was; while that is empty, the sprite's own
    // value is used.
    for (const auto& [name, value] : {std::pair{"size", &_size}, {"tile", &TileSize}, {"pivot", &Pivot}})
        if (markup.Has(name))
            *value = markup.Require<Vec2>(name);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!_sprite)
        return;
    Affine transform = GetNode().DrawTransform();
    // Flipping the axes rather than the rectangle keeps the pivot in place, as it lies at the
    // origin.
    transform.X *= FlipX ? -1 : 1;
    transform.Y *= FlipY ? -1 : 1;
    const Vec2 pivot = Pivot.value_or(_sprite->Pivot());
    // A size of 2 by 3 with pivot (0.5, 0) spans (-1, 0) to (1, 3).
    const Rect rect{-pivot * Size(), (Vec2(1) - pivot) * Size()};
    const Paint paint{_color, Flash, Additive};

    switch (Mode) {
    case DrawMode::Simple: return list.Simple(_sprite, transform, rect, paint);
    case DrawMode::Sliced: return list.Sliced(_sprite, transform, rect, paint, 1 / Sprite::UNITS_PER_WORLD_UNIT);
    case DrawMode::Tiled: return list.Tiled(_sprite, transform, rect, paint, TileSize.value_or(NaturalSize()));
    }
}
