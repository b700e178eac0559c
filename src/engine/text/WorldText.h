#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

// A line of rich text in the world, centred on its node. It is laid out only when it is drawn, so a damage number
// that nobody sees costs nothing. Sizes are in world units, and the outline and the shadow in ems.
// Attributes: value, fontSize, color, outline, outlineColor, shadow, and those of Renderer.
class WorldText : public Renderer {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _style.Size; }
    void SetFontSize(float size) { _style.Size = size; }
    void SetFont(const Font* font) { _style.Typeface = font; }
    Color GetColor() const { return _paint.Fill; }
    void SetColor(Color color) { _paint.Fill = color; }

    void Configure(const Markup& markup) override;
    void Draw(DrawList& list) override;

private:
    std::string _text;
    TextStyle _style{.Size = 1, .Wrap = false};
    TextPaint _paint{.OutlineWidth = 0.1f};
    TextLayout _layout;
};
