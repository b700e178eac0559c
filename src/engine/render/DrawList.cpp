/*
 * Turns rectangles and free shapes into clipped triangles in screen pixels, batched by texture.
 * The rectangle shapes go through Layers, which rejects what is out of sight, picks the sprite's
 * region for its size on screen and calls back for the sprite and then for its flash; Free and
 * direct calls of Quad skip that step. AddClipped cuts each polygon to the innermost clip, and Add
 * appends it as a fan of triangles. Reset has to come before the shapes of a picture, and each
 * call uses the view and clip that are set at that moment.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"

namespace {

using Vertex = DrawList::Vertex;

constexpr Rect WHOLE{{0, 0}, {1, 1}};
// Tiles finer than this many to a side are a slip, and drawing them would stall the frame.
constexpr float MAX_TILES = 256;

inline std::array<uint8_t, 4> Premultiplied(const Color& color, bool additive) {
    const float alpha = Clamp01(color.A) * 255;
    // White at half alpha gives 127.5, rounded to 128, in each colour channel. The last channel is
    // 128 as well, or 0 if additive.
    const auto channel = [alpha](float value) { return static_cast<uint8_t>(std::lround(Clamp01(value) * alpha)); };
    return {channel(color.R), channel(color.G), channel(color.B), channel(additive ? 0 : 1)};
}

inline Rect BoxAround(const Affine& transform, const Rect& rect) {
    // Each screen axis gets the sum of what both sides contribute to it, so a 4 by 2 rectangle
    // turned by 90 degrees has a box of 2 by 4.
    const Vec2 size = glm::abs(rect.Size());
    return Rect::Around(transform.Point(rect.Center()),
                        glm::abs(transform.X) * size.x + glm::abs(transform.Y) * size.y);
}

// The rectangle that `part`, given from 0 to 1, covers in `rect`; and the other way round.
Rect PartOf(const Rect& rect, const Rect& part) {
    return {rect.Min + rect.Size() * part.Min, rect.Min + rect.Size() * part.Max};
}

Rect ShareOf(const Rect& rect, const Rect& inner) {
    return {(inner.Min - rect.Min) / rect.Size(), (inner.Max - rect.Min) / rect.Size()};
}

Affine Flipped(const Affine& transform, const Rect& rect, const Paint& paint) {
    if (!paint.FlipX && !paint.FlipY)
        return transform;
    const Vec2 scale(paint.FlipX ? -1 : 1, paint.FlipY ? -1 : 1);
    // Mirrors about the rectangle's centre, before the transform applies. From 2 to 6 the centre
    // is 4, so x becomes 8 - x and the rectangle still covers the same place.
    return transform * Affine::Of(rect.Center() * (Vec2(1) - scale), 0, scale);
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    Vertex mixed{Lerp(a.Position, b.Position, t), {}, Lerp(a.Uv, b.Uv, t)};
    for (size_t i = 0; i < mixed.Tint.size(); ++i)
        mixed.Tint[i] = static_cast<uint8_t>(std::lround(Lerp<float>(a.Tint[i], b.Tint[i], t)));
    return mixed;
}

// A four-sided shape gains at most half its corners again at each of the four cuts, even if it is twisted.
struct Polygon {
    // Four corners can grow to 6, 9, 13 and at last 19, so 20 places are enough for the four cuts.
    // A shape with more corners to begin with would need more room.
    std::array<Vertex, 20> Corners;
    size_t Count = 0;

    // Keeps the side on which `sign * (coordinate - limit)` is not negative.
    [[gnu::noinline]] void Cut(int axis, float limit, float sign) {
        const auto isKept = [&](const Vertex& corner) { return sign * (corner.Position[axis] - limit) >= 0; };
        // This also holds for a polygon that an earlier cut has emptied, which then stays empty.
        if (std::all_of(Corners.begin(), Corners.begin() + Count, isKept))
            return;
        // The corners are rewritten during the walk, so it has to read from a copy.
        const Polygon whole = *this;
        Count = 0;
        for (size_t i = 0; i < whole.Count; ++i) {
            const Vertex& from = whole.Corners[i];
            const Vertex& to = whole.Corners[(i + 1) % whole.Count];
            const float fromDepth = sign * (from.Position[axis] - limit);
            const float toDepth = sign * (to.Position[axis] - limit);
            if (fromDepth >= 0)
                Corners[Count++] = from;
            // An edge that crosses the limit gains a corner there. Depths of 3 and -1 cross at 3 /
            // 4 of the way; as the two lie on different sides, the divisor is not zero.
            if ((fromDepth >= 0) != (toDepth >= 0))
                Corners[Count++] = Between(from, to, fromDepth / (fromDepth - toDepth));
        }
    }
};

} // namespace

void DrawList::Reset(Vec2 size) {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    // The lowest clip is the picture itself, which Size() reads, so every PopClip needs a PushClip
    // of its own before it.
    _clips.assign(1, {Vec2(0), size});
    View = {};
}

void DrawList::PushClip(const Affine& transform, const Rect& rect) {
    // The clip is stored in screen pixels, so a later change of View does not move it. It is cut
    // to the clip below, so that a nested one cannot reveal more.
    _clips.push_back(_clips.back().Intersection(BoxAround(View * transform, rect)));
}

bool DrawList::IsVisible(const Affine& transform, const Rect& rect) const {
    return _clips.back().Overlaps(BoxAround(View * transform, rect));
}

// `spriteSize` is how large the whole sprite comes out in the rectangle's space, which decides its reduction.
template <class Draw>
void DrawList::Layers(const Sprite* sprite, const Affine& transform, const Rect& rect, const Paint& paint,
                      Vec2 spriteSize, const Draw& draw) {
    const Affine toScreen = Flipped(View * transform, rect, paint);
    if (paint.Tint.A <= 0 || rect.IsEmpty() || !_clips.back().Overlaps(BoxAround(toScreen, rect)))
        return;
    // Plain white has no flash layer, as it would look no different.
    if (!sprite)
        return draw(World::Get<Atlas>().White(), toScreen, paint);

    // Screen pixels for each unit of the sprite, along each axis. A sprite 2 units wide that comes
    // out 4 wide, at 50 pixels to a unit, needs 50 * 4 / 2 = 100; the more demanding axis decides.
    const Vec2 density = Vec2(Length(toScreen.X), Length(toScreen.Y)) * spriteSize / sprite->Size();
    const float pixelsPerUnit = std::max(density.x, density.y);
    draw(sprite->Region(pixelsPerUnit), toScreen, paint);
    // The flash is a second, white layer over the first, as opaque as the tint times the flash.
    // The flips are already in toScreen, so its paint need not repeat them.
    if (paint.Flash > 0)
        draw(sprite->Region(pixelsPerUnit, true), toScreen, Paint{Colors::WHITE.WithAlpha(paint.Tint.A * paint.Flash)});
}

// Nearly all of a crowded picture comes through here, so the calls are folded into one body.
[[gnu::flatten]] void DrawList::Simple(const Sprite* sprite, const Affine& transform, const Rect& rect,
                                       const Paint& paint) {
    Layers(sprite, transform, rect, paint, rect.Size(),
           [&](const TextureRegion& region, const Affine& toScreen, const Paint& layer) {
               Quad(region, toScreen, rect, layer);
           });
}

void DrawList::Sliced(const Sprite* sprite, const Affine& transform, const Rect& rect, const Paint& paint,
                      float borderScale) {
    Partial(sprite, transform, rect, paint, WHOLE, borderScale);
}

void DrawList::Partial(const Sprite* sprite, const Affine& transform, const Rect& rect, const Paint& paint,
                       const Rect& part, float borderScale) {
    const Sprite::Edges border = sprite ? sprite->Border() : Sprite::Edges{};
    const Vec2 size = sprite ? sprite->Size() : Vec2(1);
    const Vec2 low(border.Left, border.Bottom);
    const Vec2 high(border.Right, border.Top);
    // Both axes shrink alike, so that round corners stay round.
    const Vec2 room = rect.Size() / glm::max(low + high, Vec2(1e-6f));
    // Borders of 1 and 1 in a rectangle 1 wide leave a room of 0.5, so both are halved and the
    // middle column vanishes. Without borders the tiny divisor makes the room huge, and
    // borderScale wins.
    const float scale = std::min({borderScale, room.x, room.y});
    // These lines divide the rectangle and the cuts divide the sprite. Cells with the same row and
    // column belong together, which keeps corners unstretched while the middle takes up the slack.
    const std::array<Vec2, 4> edges{rect.Min, rect.Min + low * scale, rect.Max - high * scale, rect.Max};
    const std::array<Vec2, 4> cuts{Vec2(0), low / size, Vec2(1) - high / size, Vec2(1)};
    // On a bar 10 wide with borders of 2, a part of 0.3 shows 0 to 3: the whole left border, and 1
    // of the 6 units of the middle with the matching sixth of its source.
    const Rect shown = PartOf(rect, part);

    // With a border, the detail follows the size of the corners and not how far the middle is
    // stretched.
    Layers(sprite, transform, rect, paint, sprite && sprite->HasBorder() ? size * scale : rect.Size(),
           [&](const TextureRegion& region, const Affine& toScreen, const Paint& layer) {
               for (int row = 0; row < 3; ++row) {
                   for (int column = 0; column < 3; ++column) {
                       const Rect cell{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
                       const Rect source{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
                       // Cells without any width or height are dropped here, before ShareOf would
                       // divide by their size.
                       if (const Rect kept = cell.Intersection(shown); !kept.IsEmpty())
                           Quad(region.Part(PartOf(source, ShareOf(cell, kept))), toScreen, kept, layer);
                   }
               }
           });
}

void DrawList::Tiled(const Sprite* sprite, const Affine& transform, const Rect& rect, const Paint& paint,
                     Vec2 tileSize) {
    // A rectangle 10 wide with tiles 4 wide asks for 0 to 2.5, which is two whole tiles and half
    // of a third. A tile size of zero or less draws nothing.
    if (tileSize.x > 0 && tileSize.y > 0)
        Raw(sprite, transform, rect, paint, {Vec2(0), rect.Size() / tileSize});
}

void DrawList::Raw(const Sprite* sprite, const Affine& transform, const Rect& rect, const Paint& paint,
                   const Rect& uv) {
    if (uv.IsEmpty())
        return;
    Layers(sprite, transform, rect, paint, rect.Size() / uv.Size(),
           [&](const TextureRegion& region, const Affine& toScreen, const Paint& layer) {
               // The clip is brought back into the rectangle's space, so that only tiles that may
               // be seen are made. If the shape is turned this box is too large, and AddClipped
               // removes the rest.
               const Rect inSight = BoxAround(toScreen.Inverse(), _clips.back()).Intersection(rect);
               const Rect wanted = PartOf(uv, ShareOf(rect, inSight));
               const Vec2 first = glm::floor(wanted.Min);
               // A wanted range of 1.2 to 2.5 starts at tile 1 and takes 3 - 1 = 2 tiles. The
               // limit applies before the conversion, since a float too large for an int has no
               // defined result.
               const glm::ivec2 count(glm::min(glm::ceil(wanted.Max) - first, Vec2(MAX_TILES)));
               for (int row = 0; row < count.y; ++row) {
                   for (int column = 0; column < count.x; ++column) {
                       const Rect tile{first + Vec2(column, row), first + Vec2(column + 1, row + 1)};
                       // Tiles at the rim are trimmed to `uv`, and the same share is taken from
                       // the region and from the rectangle, so a partial tile is cut and not
                       // squeezed.
                       const Rect kept = tile.Intersection(uv);
                       Quad(region.Part(ShareOf(tile, kept)), toScreen, PartOf(rect, ShareOf(uv, kept)), layer);
                   }
               }
           });
}

void DrawList::Radial(const Sprite* sprite, const Affine& transform, const Rect& rect, const Paint& paint,
                      float startDegrees, float sweepDegrees) {
    const float sweep = std::clamp(sweepDegrees, -360.f, 360.f);
    // A negative sweep moves the beginning back, so that the sector always runs upwards from begin
    // to end: 90 with a sweep of -90 becomes 0 to 90.
    const float begin = std::fmod(startDegrees, 360.f) + std::min(sweep, 0.f);
    // For 0 to 90 the loop below starts at the corner of -45 degrees and makes triangles for 0 to
    // 45 and 45 to 90. Splitting at the corners keeps the outer edge of each on one side of the
    // rectangle.
    const float end = begin + std::abs(sweep);
    Layers(sprite, transform, rect, paint, rect.Size(),
           [&](const TextureRegion& region, const Affine& toScreen, const Paint& layer) {
               const auto vertex = [&](Vec2 point) {
                   return Vertex{toScreen.Point(rect.Min + rect.Size() * point),
                                 Premultiplied(layer.Tint, layer.Additive), region.At(point)};
               };
               // Stretches the ray until its longer component is 0.5, which puts it on the rim of
               // the unit square. Angles are measured in that square, so 45 degrees meets a corner
               // whatever the rectangle's proportions.
               const auto onEdge = [&](float degrees) {
                   const Vec2 ray = Direction(degrees);
                   return vertex(Vec2(0.5f) + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
               };
               // One triangle for each side of the rectangle that the sector touches.
               for (float corner = std::floor((begin - 45) / 90) * 90 + 45; corner < end; corner += 90)
                   AddClipped(region.Page, std::array{vertex(Vec2(0.5f)), onEdge(std::max(corner, begin)),
                                                      onEdge(std::min(corner + 90, end))});
           });
}

void DrawList::Free(const Sprite* sprite, const std::array<Corner, 4>& corners, bool additive) {
    // The side from corner 0 to corner 3 stands for the sprite's height: 100 pixels for a sprite 2
    // units high ask for 50 pixels per unit.
    const float across = Length(View.Vector(corners[3].Position - corners[0].Position));
    const TextureRegion& region = sprite ? sprite->Region(across / sprite->Size().y) : World::Get<Atlas>().White();
    std::array<Vertex, 4> vertices;
    std::transform(corners.begin(), corners.end(), vertices.begin(), [&](const Corner& corner) {
        return Vertex{View.Point(corner.Position), Premultiplied(corner.Tint, additive), region.At(corner.Point)};
    });
    AddClipped(region.Page, vertices);
}

void DrawList::Quad(const TextureRegion& region, const Affine& toScreen, const Rect& rect, const Paint& paint) {
    const auto tint = Premultiplied(paint.Tint, paint.Additive);
    const Rect& uv = region.Uv;
    // The corners have to go around the rectangle, because both the cutting and the fan take
    // neighbours in the array as neighbours on the outline.
    AddClipped(region.Page, std::array{Vertex{toScreen.Point(rect.Min), tint, uv.Min},
                                       Vertex{toScreen.Point({rect.Max.x, rect.Min.y}), tint, {uv.Max.x, uv.Min.y}},
                                       Vertex{toScreen.Point(rect.Max), tint, uv.Max},
                                       Vertex{toScreen.Point({rect.Min.x, rect.Max.y}), tint, {uv.Min.x, uv.Max.y}}});
}

void DrawList::AddClipped(Texture* page, std::span<const Vertex> polygon) {
    const Rect& clip = _clips.back();
    // Shapes wholly inside the clip skip the copy and the cuts.
    if (std::all_of(polygon.begin(), polygon.end(),
                    [&](const Vertex& corner) { return clip.Contains(corner.Position); }))
        return Add(page, polygon);

    Polygon kept{.Count = polygon.size()};
    std::copy(polygon.begin(), polygon.end(), kept.Corners.begin());
    for (int axis = 0; axis < 2; ++axis) {
        kept.Cut(axis, clip.Min[axis], 1);
        kept.Cut(axis, clip.Max[axis], -1);
    }
    // Fewer than three corners enclose nothing.
    if (kept.Count >= 3)
        Add(page, std::span(kept.Corners).first(kept.Count));
}

void DrawList::Add(Texture* page, std::span<const Vertex> polygon) {
    const int vertexCount = static_cast<int>(_vertices.size());
    // Only the last batch may be extended. Joining an earlier one with the same texture would
    // paint this shape beneath those in between.
    if (_batches.empty() || _batches.back().Page != page)
        _batches.push_back({page, vertexCount, static_cast<int>(_indices.size()), 0});
    Batch& batch = _batches.back();
    const int first = vertexCount - batch.FirstVertex;
    for (const Vertex& vertex : polygon)
        _vertices.push_back(vertex);
    // Every triangle shares the first corner, which is right for convex shapes only. A second quad
    // in a batch has `first` at 4 and gives 4, 5, 6 and 4, 6, 7.
    for (int corner = 2; corner < static_cast<int>(polygon.size()); ++corner) {
        _indices.push_back(first);
        _indices.push_back(first + corner - 1);
        _indices.push_back(first + corner);
        batch.IndexCount += 3;
    }
}
