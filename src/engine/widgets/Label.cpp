/*
 * Keeps a text, its style and the glyph layout made from them. Setters that can change the size
 * mark the rectangle dirty, and the next layout calls OnArranged, which refills _layout for Draw.
 * Showing the label or changing the language goes through Localize, which takes the current font
 * and looks the text id up again.
 */
#include "engine/widgets/Label.h"

#include "engine/assets/AssetStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/scene/World.h"
#include "engine/text/Font.h"
#include "engine/widgets/Localization.h"

REGISTER_COMPONENT(Label);

namespace {

// How far a label shrinks unless its template says otherwise.
constexpr float SMALLEST_SHARE = 0.5f;
// Keeps a fitted text from wrapping over a rounding error.
constexpr float SLACK = 1;

} // namespace

void Label::Configure(const Markup& markup) {
    markup.Read("text", _textId);
    markup.Read("literal", _text);
    markup.Read("color", _color);
    markup.Read("fontSize", _style.Size);
    // Has to follow fontSize, because the default is a share of it: size 40 gives a minimum of 20.
    _style.MinSize = markup.Get("minFontSize", _style.Size * SMALLEST_SHARE);
    markup.Read("lineHeight", _style.LineHeight);
    markup.Read("wrap", _style.Wrap);
    markup.Read("outline", _paint.OutlineWidth);
    markup.Read("outlineColor", _paint.Outline);
    markup.Read("shadow", _paint.ShadowDrop);

    if (Vec2 align; ReadAlignment(markup, "align", align)) {
        _style.Align = EnumAt(TextAlign::Left, RoundToInt(2 * Clamp01(align.x)));
        // Flipped because the fraction counts from the bottom but the steps count from the top:
        // "top" has y = 1 and gives step 0.
        _style.Vertical = EnumAt(VerticalAlign::Top, RoundToInt(2 * Clamp01(1 - align.y)));
    }
    if (std::string key; markup.Read("font", key)) {
        _style.Typeface = World::Get<AssetStore>().Get<Font>(key);
        if (!_style.Typeface)
            markup.Fail("there is no font " + key);
        _hasOwnFont = true;
    }
}

void Label::Show(std::string text, bool rich) {
    // Cleared even when the text is the same, or the next language change would replace what code
    // has set.
    _textId.clear();
    if (text == _text && rich == _style.Rich)
        return;
    _text = std::move(text);
    _style.Rich = rich;
    GetRect().MarkDirty();
}

void Label::SetTextId(std::string id) {
    _textId = std::move(id);
    ResolveText();
}

void Label::ResolveText() {
    if (_textId.empty())
        return;
    _text = World::Get<Localization>().Text(_textId);
    // Texts from the table may hold tags, so this also undoes an earlier SetPlainText.
    _style.Rich = true;
    GetRect().MarkDirty();
}

void Label::Localize() {
    SetFont(World::Get<Localization>().CurrentFont());
    ResolveText();
}

void Label::OnShow() {
    Graphic::OnShow();
    // Configure only stores the id, so the text is first looked up here. A label also picks up a
    // font that changed while it was hidden.
    Localize();
}

void Label::SetFont(const Font* font) {
    // The exchange stores the new font and yields the old one, so the layout is redone only for a
    // real change. With a font of its own the label skips both.
    if (!_hasOwnFont && std::exchange(_style.Typeface, font) != font)
        GetRect().MarkDirty();
}

void Label::SetFontSize(float size) {
    // Keeps the ratio of minimum to size, so it must run before Size is overwritten: 40 with a
    // minimum of 20, set to 60, gets 30. A size of zero would divide by zero, so the minimum
    // becomes 0.
    _style.MinSize *= _style.Size > 0 ? size / _style.Size : 0;
    _style.Size = size;
    GetRect().MarkDirty();
}

void Label::SetAlign(TextAlign align) {
    _style.Align = align;
    GetRect().MarkDirty();
}

const TextLayout& Label::Layout() const {
    // Applies pending changes first, so a caller that has just set a text does not get the old
    // glyphs.
    GetRect().RebuildLayout();
    return _layout;
}

void Label::OnArranged() {
    _layout.Set(_text, _style, GetRect().PlacedRect().Size());
}

float Label::PreferredWidth() const {
    return _text.empty() ? 0 : TextLayout::Measure(_text, _style).x + SLACK;
}

float Label::PreferredHeight(float width) const {
    return _text.empty() ? 0 : TextLayout::Measure(_text, _style, width).y + SLACK;
}

void Label::Draw(DrawList& list, const Affine& transform, const Rect& rect, Color tint) const {
    TextPaint paint = _paint;
    paint.Fill = _color * tint;
    _layout.Draw(list, transform, rect.Min, paint);
}
