#pragma once

#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

// Fills in a TextLayout. The text is shaped once, in ems, so that trying another size costs only a new wrapping.
class Typesetter {
public:
    Typesetter(std::string_view text, const TextStyle& style);

    void Fit(Vec2 box, TextLayout& layout);

private:
    struct Piece {
        // Its position is only its shift from the pen, and its size a share of the text's.
        TextLayout::Glyph Glyph;
        float Advance = 0;
        bool IsSpace = false;
        bool IsNewline = false;
        bool MayBeginLine = false;
    };

    struct Row {
        size_t Begin = 0;
        size_t End = 0;
        // Without trailing spaces.
        float Width = 0;
        float Scale = 1;
    };

    void ShapeSpan(size_t begin, const RichText::Span& span);
    void ShapeRun(FontFace* face, size_t begin, size_t end, const RichText::Span& span);
    void MarkBreaks();
    void Wrap(float width);
    size_t EndOfRow(size_t begin, float width);
    Vec2 Extent() const;
    bool FitsIn(Vec2 ems) const;
    void Place(float size, Vec2 box, TextLayout& layout) const;

    const TextStyle& _style;
    RichText _source;
    std::vector<Piece> _pieces;
    std::vector<Row> _rows;
    bool _hasBreaks = false;
    bool _splitsWord = false;
};
