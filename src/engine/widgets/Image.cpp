/*
 * Decides how a picture fills its rectangle and hands the result to the matching DrawList call.
 * Image::Draw first rules out what would not show, then lets the mode settle the shape, and
 * applies the fill last. RawImage has no modes: it draws the part of its sprite that UvRect names,
 * which OnArranged resizes when there is a tile size.
 */
#include "engine/widgets/Image.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(RawImage);

namespace {

// The part is in fractions from the bottom left corner, and the direction is the one the fill
// grows in. At 0.25, Right shows x from 0 to 0.25 and Left shows x from 0.75 to 1.
Rect ShownPart(FillMode fill, float amount) {
    Rect part{Vec2(0), Vec2(1)};
    const int axis = fill == FillMode::Up || fill == FillMode::Down ? AXIS_Y : AXIS_X;
    if (fill == FillMode::Left || fill == FillMode::Down)
        part.Min[axis] = 1 - amount;
    else
        part.Max[axis] = amount;
    return part;
}

} // namespace

void Image::Configure(const Markup& markup) {
    Sprite::Read(markup, "sprite", _sprite);
    // With neither a sprite nor a colour it is waiting for code to give it a picture.
    _isPlain = markup.Read("color", _color) && !_sprite;
    markup.Read("mode", DrawMode);
    markup.Read("borderScale", BorderScale);
    markup.Read("fill", Fill);
    markup.Read("amount", FillAmount);
    markup.Read("flipX", FlipX);
    markup.Read("flipY", FlipY);
    markup.Read("additive", Additive);
}

void Image::SetSprite(const Sprite* sprite) {
    const Vec2 before = NaturalSize();
    _sprite = sprite;
    _isPlain = false;
    // Sprites of equal size can be swapped without a new layout. No sprite counts as size zero.
    if (NaturalSize() != before)
        GetRect().MarkDirty();
}

void Image::SetSprite(std::string_view key) {
    SetSprite(Sprite::Find(key));
}

Vec2 Image::NaturalSize() const {
    return _sprite ? _sprite->Size() : Vec2(0);
}

void Image::Draw(DrawList& list, const Affine& transform, const Rect& rect, Color tint) const {
    const Sprite* sprite = OverrideSprite ? OverrideSprite : _sprite;
    const Paint paint{.Tint = _color * tint, .Additive = Additive, .FlipX = FlipX, .FlipY = FlipY};
    const float amount = Fill == FillMode::None ? 1 : Clamp01(FillAmount);
    // Past this check, a null sprite means a plain coloured rectangle.
    if ((!sprite && !_isPlain) || paint.Tint.A <= 0 || amount <= 0 || rect.IsEmpty())
        return;

    Rect shape = rect;
    if (sprite) {
        const Vec2 zoom = rect.Size() / sprite->Size();
        // Tiled and Cover return from here, so a partial fill has no effect on them; only an
        // amount of zero hides them.
        if (DrawMode == Mode::Tiled)
            return list.Tiled(sprite, transform, rect, paint, sprite->Size() * BorderScale);
        // Dividing by the larger zoom gives the share of the sprite that stays visible. A 100 by
        // 100 sprite in a 200 by 100 rectangle has zoom (2, 1), so its full width and the middle
        // half of its height are shown.
        if (DrawMode == Mode::Cover)
            return list.Raw(sprite, transform, rect, paint, Rect::Around(Vec2(0.5f), zoom / std::max(zoom.x, zoom.y)));
        // The smaller zoom fits the sprite inside: the same sprite and rectangle give a centred
        // 100 by 100 shape.
        if (DrawMode == Mode::Auto && !sprite->HasBorder())
            shape = Rect::Around(rect.Center(), sprite->Size() * std::min(zoom.x, zoom.y));
    }
    // The shape itself gets narrower, so Bar then goes on to the ordinary sliced or simple drawing
    // below.
    if (Fill == FillMode::Bar)
        shape.Max.x = Lerp(shape.Min.x, shape.Max.x, amount);

    // The sweep starts at 90 degrees, the top, and a negative angle runs clockwise: Radial at 0.25
    // covers -90 degrees.
    if (amount < 1 && (Fill == FillMode::Radial || Fill == FillMode::RadialBack))
        list.Radial(sprite, transform, shape, paint, 90, amount * (Fill == FillMode::Radial ? -360.f : 360.f));
    else if (amount < 1 && Fill != FillMode::Bar)
        list.Partial(sprite, transform, shape, paint, ShownPart(Fill, amount), BorderScale);
    else if (sprite && sprite->HasBorder())
        list.Sliced(sprite, transform, shape, paint, BorderScale);
    else
        list.Simple(sprite, transform, shape, paint);
}

void RawImage::Configure(const Markup& markup) {
    Sprite::Read(markup, "sprite", Picture);
    markup.Read("color", _color);
    markup.Read("tile", _tile);
}

void RawImage::OnArranged() {
    // A 300 by 100 rectangle with a 100 by 100 tile gets a UvRect of size (3, 1), so three
    // repeats. Min is kept, so an offset set by code survives a new layout.
    if (_tile.x > 0 && _tile.y > 0)
        UvRect.Max = UvRect.Min + GetRect().PlacedRect().Size() / _tile;
}

void RawImage::Draw(DrawList& list, const Affine& transform, const Rect& rect, Color tint) const {
    list.Raw(Picture, transform, rect, {.Tint = _color * tint}, UvRect);
}
