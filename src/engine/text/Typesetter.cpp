/*
 * Turns a styled text into placed glyphs. The constructor shapes it once into pieces measured in
 * ems of the base size, in the order of the text. Fit then wraps those pieces into rows, again at
 * each smaller size until they fit, and Place writes the result into the layout in the units of
 * the box. Shrinking thus repeats the wrapping but not the shaping. Rows are ranges of piece
 * indices, so the pieces must keep their order.
 */
#include "engine/text/Typesetter.h"

#include "engine/scene/World.h"
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/text/Unicode.h"

namespace {

// In ems. A text must fit the box that was measured for it, whatever the rounding.
constexpr float SLACK = 0.01f;
// How far the baseline lies below the middle of a line, which centres capitals, digits and ideographs.
constexpr float BASELINE_DROP = 0.36f;
constexpr float SHRINK_STEP = 0.96f;

} // namespace

Typesetter::Typesetter(std::string_view text, const TextStyle& style)
    : _style(style), _source(style.Rich ? RichText::Parse(text, style.Size) : RichText::Plain(text)) {
    // The exchange hands over the old start and moves it to the span's end, where the next span
    // begins.
    size_t begin = 0;
    for (const RichText::Span& span : _source.Spans)
        ShapeSpan(std::exchange(begin, span.End), span);
}

// Cuts the span into runs that one face can draw.
void Typesetter::ShapeSpan(size_t begin, const RichText::Span& span) {
    const Font& font = _style.Typeface ? *_style.Typeface : Font::Default();
    // Cut at the end of the span so that decoding stops there, but not at its start, so that
    // offsets still count from the start of the text.
    const std::string_view text = std::string_view(_source.Text).substr(0, span.End);
    FontFace* runFace = nullptr;
    for (size_t next = begin; next < span.End;) {
        const size_t at = next;
        const char32_t character = Unicode::Decode(text, next);
        FontFace* face = nullptr;
        // A mark stays in the run of the letter before it if that face has it, since the shaper
        // can join the two only within one run.
        if (runFace && Unicode::IsMark(character) && runFace->Has(character)) {
            face = runFace;
        } else if (!Unicode::IsInvisible(character) && !(face = font.FaceFor(character))) {
            // What players write is not ours to mend, so only the game's own texts are reported.
            if (_style.Rich)
                World::Get<FontLibrary>().ReportMissing(character, _source.Text);
            // The space's face does not have the character either, so shaping yields that font's
            // own sign for a missing glyph. An invisible character does not come here: its face
            // stays null and ShapeRun drops it.
            face = font.FaceFor(' ');
        }
        // Shapes the run that has just ended before the new one starts. This comes ahead of the
        // newline piece below, which keeps the pieces in text order.
        if (face != runFace)
            ShapeRun(std::exchange(runFace, face), std::exchange(begin, at), at, span);
        if (character == '\n')
            _pieces.push_back({.Glyph = {.Offset = static_cast<uint32_t>(at), .Size = span.Scale},
                               .IsSpace = true,
                               .IsNewline = true});
    }
    ShapeRun(runFace, begin, span.End, span);
}

void Typesetter::ShapeRun(FontFace* face, size_t begin, size_t end, const RichText::Span& span) {
    if (!face)
        return;
    for (const FontFace::Shaped& shaped : face->Shape(_source.Text, begin, end)) {
        // Decode moves the offset that it is given, so it gets a copy.
        size_t offset = shaped.Offset;
        _pieces.push_back({{face, shaped.Index, shaped.Offset, shaped.Shift * span.Scale, span.Scale, span.Tint},
                           shaped.Advance * span.Scale,
                           Unicode::IsSpace(Unicode::Decode(_source.Text, offset))});
    }
}

// Finding the breaks is the dearest step, and most texts fit on one line without it.
void Typesetter::MarkBreaks() {
    // The marks do not depend on the width, so they hold for all later wraps.
    if (std::exchange(_hasBreaks, true))
        return;
    const auto breaks = Unicode::LineBreaks(_source.Text);
    // Both lists go up, so one pass is enough. A break that falls inside a cluster marks the next
    // piece: with pieces at 3 and 6, a break at 5 marks the one at 6.
    auto next = breaks.begin();
    for (Piece& piece : _pieces)
        for (; next != breaks.end() && *next <= piece.Glyph.Offset; ++next)
            piece.MayBeginLine = true;
}

// Returns the index after the row's last piece. It is greater than `begin` for any valid start,
// which Wrap needs to come to an end.
size_t Typesetter::EndOfRow(size_t begin, float width) {
    size_t end = begin;
    for (float pen = 0; end < _pieces.size(); ++end) {
        if (_pieces[end].IsNewline)
            return end + 1;
        pen += _pieces[end].Advance;
        // Spaces may hang over the edge, and the first cluster stays even in a box too narrow for
        // it.
        if (pen > width + SLACK && !_pieces[end].IsSpace && _pieces[end].Glyph.Offset != _pieces[begin].Glyph.Offset)
            break;
    }
    if (end == _pieces.size())
        return end;

    MarkBreaks();
    // Goes back to the last piece that may start a line. The one that did not fit counts too, as
    // the break may lie right before it.
    for (size_t i = end; i > begin; --i)
        if (_pieces[i].MayBeginLine)
            return i;
    _splitsWord = true;
    // A word is cut only between clusters. The piece at `end` has another offset than the first
    // one, so this stops before the row is empty.
    while (_pieces[end].Glyph.Offset == _pieces[end - 1].Glyph.Offset)
        --end;
    return end;
}

void Typesetter::Wrap(float width) {
    _rows.clear();
    _splitsWord = false;
    for (size_t begin = 0; begin < _pieces.size(); begin = _rows.back().End) {
        Row row{begin, EndOfRow(begin, _style.Wrap ? width : TextLayout::UNBOUNDED), 0, 0};
        float pen = 0;
        for (size_t i = row.Begin; i < row.End; ++i) {
            pen += _pieces[i].Advance;
            // Only a visible piece moves the width up to the pen, so trailing spaces do not count
            // and inner ones do.
            row.Width = _pieces[i].IsSpace ? row.Width : pen;
            row.Scale = std::max(row.Scale, _pieces[i].Glyph.Size);
        }
        _rows.push_back(row);
    }
    // An empty text, or one that ends in a newline, gets an empty last row where a caret can
    // stand. FitsIn also relies on there being a row.
    if (_pieces.empty() || _pieces.back().IsNewline)
        _rows.push_back({_pieces.size(), _pieces.size()});
}

Vec2 Typesetter::Extent() const {
    Vec2 extent(0);
    for (const Row& row : _rows)
        extent = {std::max(extent.x, row.Width), extent.y + row.Scale * _style.LineHeight};
    return extent;
}

// The air above the first line and below the last may stick out of the box.
bool Typesetter::FitsIn(Vec2 ems) const {
    const Vec2 extent = Extent();
    // One row at a line height of 1.25 has 0.25 em of air, half above and half below, so it fits a
    // box one em high.
    const float air = (_style.LineHeight - 1) * (_rows.front().Scale + _rows.back().Scale) / 2;
    return _pieces.empty() || (extent.x <= ems.x + SLACK && extent.y - air <= ems.y + SLACK);
}

void Typesetter::Fit(Vec2 box, TextLayout& layout) {
    // The lower limit keeps the divisions below from dividing by zero.
    float size = std::max(_style.Size, 1e-4f);
    const float smallest = _style.MinSize > 0 ? std::min(_style.MinSize, size) : size;
    Wrap(box.x / size);
    // A split word calls for a smaller size even if the rows fit. At the smallest size the split
    // is accepted and does not count as overflow.
    while (size > smallest && (_splitsWord || !FitsIn(box / size))) {
        // From 36 the sizes go 34.56, 33.18 and so on, and the last step lands exactly on the
        // smallest. Each needs a new wrap, as the box grows when measured in ems.
        size = std::max(size * SHRINK_STEP, smallest);
        Wrap(box.x / size);
    }
    layout._fontSize = size;
    // Has to be set before Place, which aligns the text by it.
    layout._size = Extent() * size;
    layout._overflows = !FitsIn(box / size);
    Place(size, box, layout);
}

void Typesetter::Place(float size, Vec2 box, TextLayout& layout) const {
    layout._glyphs.clear();
    layout._lines.clear();
    // Both alignments are declared in the order that makes them halves of the spare room.
    const Vec2 share(static_cast<float>(_style.Align) / 2, static_cast<float>(_style.Vertical) / 2);
    // In a box 100 high, a text of 40 starts at 100 for Top, 70 for Middle and 40 for Bottom. A
    // text too tall for Middle sticks out equally at both ends.
    float top = box.y - (box.y - layout._size.y) * share.y;
    for (const Row& row : _rows) {
        const float bottom = top - row.Scale * _style.LineHeight * size;
        const float left = (box.x - row.Width * size) * share.x;
        Vec2 pen(left, (top + bottom) / 2 - BASELINE_DROP * row.Scale * size);
        TextLayout::Line line{.FirstGlyph = layout._glyphs.size(),
                              .EndOffset =
                                  row.End < _pieces.size() ? _pieces[row.End].Glyph.Offset : _source.Text.size()};
        for (size_t i = row.Begin; i < row.End; ++i) {
            TextLayout::Glyph glyph = _pieces[i].Glyph;
            if (_pieces[i].IsNewline) {
                // The line ends before its newline, so a caret at that byte stands on this line.
                // The newline itself makes no glyph.
                line.EndOffset = glyph.Offset;
                break;
            }
            // Until here the position held only the shaper's shift in ems.
            glyph.Position = pen + glyph.Position * size;
            glyph.Size *= size;
            layout._glyphs.push_back(glyph);
            pen.x += _pieces[i].Advance * size;
        }
        line.EndGlyph = layout._glyphs.size();
        // The left side comes from the width without trailing spaces, and the right side from the
        // pen, which has passed them. Such spaces therefore do not move centred text, yet a caret
        // can follow them.
        line.Bounds = {{left, bottom}, {pen.x, top}};
        layout._lines.push_back(line);
        top = bottom;
    }
}
