/*
 * Keeps a laid-out text and draws it, or maps between its bytes and points. Set hands the work to
 * Typesetter, which fills the glyphs, lines and size that the other methods read. Draw picks a
 * pixel size for each glyph, gets its picture from GlyphCache and adds a quad to the list. Changes
 * of paint or transform therefore need no new layout.
 */
#include "engine/text/TextLayout.h"

#include "engine/render/DrawList.h"
#include "engine/scene/World.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Typesetter.h"

namespace {

// Up to this many pixels to an em, upright text is drawn texel for pixel. Larger text is stretched a little from the
// next size up, which nobody can see and keeps the number of sizes small.
constexpr float EXACT_SIZE_LIMIT = 40;
constexpr float LARGEST_SIZE = 256;

float RoundTo(float value, float step) {
    return std::round(value / step) * step;
}

// True when there is no turn, slant or mirroring and the two scales differ by less than one
// percent.
bool IsUpright(const Affine& toScreen) {
    return toScreen.X.y == 0 && toScreen.Y.x == 0 && toScreen.X.x > 0 &&
           std::abs(toScreen.X.x - toScreen.Y.y) < toScreen.X.x * 0.01f;
}

} // namespace

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
    TextStyle fullSize = style;
    // With no smallest size the text cannot shrink, so the result is its full size.
    fullSize.MinSize = 0;
    TextLayout layout;
    layout.Set(text, fullSize, {width, UNBOUNDED});
    return layout.Size();
}

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 box) {
    // A finished layout has at least one line, even for an empty text, so no lines means that
    // nothing was ever set.
    if (!_lines.empty() && text == _text && style == _style && box == _box)
        return;
    _text = text;
    _style = style;
    _box = box;
    Typesetter(_text, _style).Fit(box, *this);
}

void TextLayout::Draw(DrawList& list, const Affine& transform, Vec2 corner, const TextPaint& paint) const {
    if (_glyphs.empty() || paint.Fill.A <= 0)
        return;
    // The box is widened by what the text overflows it, plus one em for outlines, shadows and
    // strokes that reach past their advance.
    const Vec2 reach = glm::max(_size - _box, Vec2(0)) + _fontSize;
    if (!list.IsVisible(transform, {corner - reach, corner + _box + reach}))
        return;

    GlyphCache& cache = World::Get<GlyphCache>();
    const Affine toScreen = list.View * transform;
    const float pixelsPerUnit = std::max(Length(toScreen.X), Length(toScreen.Y));
    const bool isUpright = IsUpright(toScreen);

    const auto draw = [&](const Glyph& glyph, const Color& color, float outline, float drop) {
        const float pixels = glyph.Size * pixelsPerUnit;
        // Written as a negation so that a size that is not a number is skipped too.
        if (!(pixels >= 2))
            return;
        GlyphCache::Request request{glyph.Face, glyph.Index};
        Affine place{.Origin = toScreen.Point(corner + glyph.Position)};
        if (isUpright && pixels <= EXACT_SIZE_LIMIT) {
            // Half-pixel steps across keep the spacing of small letters even.
            const float x = RoundTo(place.Origin.x, 0.5f);
            request.Size = RoundTo(pixels, pixels < 24 ? 0.5f : 1);
            // The half pixel is drawn into the picture, and the quad itself stays on whole pixels.
            // An x of 10.3 rounds to 10.5, which gives a place of 10 and a shift of 0.5.
            request.Shift = x - std::floor(x);
            place.Origin = {std::floor(x), std::round(place.Origin.y) - std::round(drop * pixels)};
        } else {
            // Sizes go up in fifths of a doubling. 100 pixels take the picture for 111, and the
            // axes below shrink it by 100/111. Beyond the largest size the picture is stretched up
            // instead.
            request.Size = std::min(std::round(std::exp2(std::ceil(std::log2(pixels) * 5) / 5)), LARGEST_SIZE);
            place.X = toScreen.X * (glyph.Size / request.Size);
            place.Y = toScreen.Y * (glyph.Size / request.Size);
            place.Origin -= toScreen.Y * (drop * glyph.Size);
        }
        // Steps of a quarter pixel limit the number of pictures: 0.05 em at 111 pixels is 5.55 and
        // becomes 5.5.
        request.Outline = RoundTo(outline * request.Size, 0.25f);
        if (const GlyphCache::Entry& entry = cache.Get(request); entry.Region.Page)
            list.Quad(entry.Region, place, entry.Bounds, {color});
    };

    // The outline lies under the letters too, so it fades faster than they do, or it would darken them on the way.
    const Color outline = paint.Outline.WithAlpha(paint.Outline.A * paint.Fill.A * paint.Fill.A);
    // Each pass covers the whole text before the next begins, so the outline of one letter cannot
    // cover the face of its neighbour. The shadow uses the outline's width and so has the same
    // silhouette.
    for (size_t i = 0; paint.ShadowDrop != 0 && i < _glyphs.size(); ++i)
        draw(_glyphs[i], outline, paint.OutlineWidth, paint.ShadowDrop);
    for (size_t i = 0; paint.OutlineWidth > 0 && i < _glyphs.size(); ++i)
        draw(_glyphs[i], outline, paint.OutlineWidth, 0);
    for (const Glyph& glyph : _glyphs)
        draw(glyph, glyph.Tint ? glyph.Tint->WithAlpha(glyph.Tint->A * paint.Fill.A) : paint.Fill, 0, 0);
}

Rect TextLayout::CaretAt(size_t offset) const {
    if (_lines.empty())
        return {};
    // The search leaves out the last line, which is then the answer for any larger offset. An
    // offset where a wrapped line ends and the next begins belongs to the earlier line.
    const Line& line = *std::find_if(_lines.begin(), _lines.end() - 1,
                                     [offset](const Line& each) { return offset <= each.EndOffset; });
    size_t glyph = line.FirstGlyph;
    // Inside a cluster of several bytes, the caret moves on to the next glyph or the line's end.
    while (glyph < line.EndGlyph && _glyphs[glyph].Offset < offset)
        ++glyph;
    const float x = glyph < line.EndGlyph ? _glyphs[glyph].Position.x : line.Bounds.Max.x;
    return {{x, line.Bounds.Min.y}, {x, line.Bounds.Max.y}};
}

size_t TextLayout::OffsetAt(Vec2 point) const {
    if (_lines.empty())
        return 0;
    // Lines run from the top down, so the first whose bottom is not above the point is the one. A
    // point above the text takes the first line, and one below it the last.
    const Line& line = *std::find_if(_lines.begin(), _lines.end() - 1,
                                     [point](const Line& each) { return point.y >= each.Bounds.Min.y; });
    // The end of the line is a candidate as well, and it wins a tie since a glyph must be strictly
    // nearer.
    size_t nearest = line.EndOffset;
    float distance = std::abs(point.x - line.Bounds.Max.x);
    for (size_t i = line.FirstGlyph; i < line.EndGlyph; ++i) {
        if (const float gap = std::abs(point.x - _glyphs[i].Position.x); gap < distance) {
            distance = gap;
            nearest = _glyphs[i].Offset;
        }
    }
    return nearest;
}
