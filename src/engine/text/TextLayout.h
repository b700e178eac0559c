#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

class DrawList;
class Font;
class FontFace;

NAMED_ENUM(TextAlign, Left, Center, Right);
NAMED_ENUM(VerticalAlign, Top, Middle, Bottom);

// What decides where the glyphs go.
struct TextStyle {
    // Null is the default font.
    const Font* Typeface = nullptr;
    // The height of an em, in the units of the box.
    float Size = 36;
    // The text shrinks as far as this to fit its box. Zero: it never shrinks.
    float MinSize = 0;
    // The height of a line in ems. It is the same in every font, so a change of language moves nothing.
    float LineHeight = 1.25f;
    TextAlign Align = TextAlign::Center;
    VerticalAlign Vertical = VerticalAlign::Middle;
    bool Wrap = true;
    // Reads <color=#rrggbb>, <size=40>, <size=80%> and <br>. Turn it off for text that comes from outside.
    bool Rich = true;

    bool operator==(const TextStyle&) const = default;
};

// What can change without a new layout. Lengths are in ems, so that they shrink with the text.
struct TextPaint {
    // Its alpha also fades tagged colours, the outline and the shadow.
    Color Fill;
    Color Outline = Colors::BLACK;
    float OutlineWidth = 0;
    // How far below the text a copy in the outline's colour is drawn.
    float ShadowDrop = 0;
};

// A text shaped, wrapped and fitted into a box. Positions are measured from the box's bottom left corner, y up.
// A character that no font has is drawn as a box, and in rich text, which is the game's own, logged as an error.
class TextLayout {
public:
    // A side of a box that sets no limit.
    static constexpr float UNBOUNDED = 1e6f;

    // The room that the text takes at its full size when it is wrapped to that width.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float width = UNBOUNDED);

    // Does nothing if all three are as they were, so it can be called every frame.
    void Set(std::string_view text, const TextStyle& style, Vec2 box);

    // The room that the lines take, and the size that the text has shrunk to.
    Vec2 Size() const { return _size; }
    float FontSize() const { return _fontSize; }
    size_t LineCount() const { return _lines.size(); }
    // The text does not fit its box even at its smallest size.
    bool Overflows() const { return _overflows; }

    // `corner` is where the box's bottom left corner lies in the space of `transform`.
    void Draw(DrawList& list, const Affine& transform, Vec2 corner, const TextPaint& paint) const;

    // For plain text: the caret before that byte, as a rectangle of no width, and the byte nearest to a point.
    Rect CaretAt(size_t offset) const;
    size_t OffsetAt(Vec2 point) const;

private:
    friend class Typesetter;

    struct Glyph {
        FontFace* Face;
        uint32_t Index;
        // The first byte of the characters that it stands for, in the text without its tags.
        uint32_t Offset;
        // On the baseline.
        Vec2 Position;
        float Size;
        std::optional<Color> Tint;
    };

    struct Line {
        size_t FirstGlyph;
        size_t EndGlyph;
        size_t EndOffset;
        // Reaches to the end of any trailing spaces.
        Rect Bounds;
    };

    std::string _text;
    TextStyle _style;
    Vec2 _box{-1};
    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
    Vec2 _size{0};
    float _fontSize = 0;
    bool _overflows = false;
};
