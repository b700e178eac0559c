#pragma once

#include "engine/text/TextLayout.h"
#include "engine/widgets/Graphic.h"

// A text that wraps and then shrinks to fit its rectangle.
// Attributes: text (an id in the text table) or literal; font, fontSize, minFontSize, lineHeight, color, align, wrap,
// outline and shadow (both in ems), outlineColor.
class Label : public Graphic {
public:
    const std::string& Text() const { return _text; }
    // May hold <color>, <size> and <br>. From now on the label keeps what code gives it.
    void SetText(std::string text) { Show(std::move(text), true); }
    // For text that comes from outside, such as a player's name: tags are shown as they are.
    void SetPlainText(std::string text) { Show(std::move(text), false); }
    // True for text given by SetPlainText, which may read like anything, a text id included.
    bool IsPlain() const { return !_style.Rich; }
    // Follows the language from now on.
    void SetTextId(std::string id);

    // Holds until the language changes. A font that the template names always wins.
    void SetFont(const Font* font);
    float FontSize() const { return _style.Size; }
    void SetFontSize(float size);
    void SetAlign(TextAlign align);
    void SetOutlineColor(Color color) { _paint.Outline = color; }

    // The glyphs as they are placed now, from the bottom left corner of the rectangle.
    const TextLayout& Layout() const;
    bool Overflows() const { return Layout().Overflows(); }
    // Takes the font, and the text if it has an id, of the current language.
    void Localize();

    void Configure(const Markup& markup) override;
    void OnShow() override;
    void OnArranged() override;
    void Draw(DrawList& list, const Affine& transform, const Rect& rect, Color tint) const override;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

private:
    void Show(std::string text, bool rich);
    void ResolveText();

    std::string _text;
    std::string _textId;
    TextStyle _style;
    TextPaint _paint;
    TextLayout _layout;
    bool _hasOwnFont = false;
};
