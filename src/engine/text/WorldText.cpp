/*
 * Reads a text and its look from markup and draws it at its node's transform.
 */
#include "engine/text/WorldText.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"

REGISTER_COMPONENT(WorldText);

void WorldText::Configure(const Markup& markup) {
    Renderer::Configure(markup);
    markup.Read("value", _text);
    markup.Read("fontSize", _style.Size);
    markup.Read("color", _paint.Fill);
    markup.Read("outline", _paint.OutlineWidth);
    markup.Read("outlineColor", _paint.Outline);
    markup.Read("shadow", _paint.ShadowDrop);
}

// The setters only store their values, so the layout is given the text and style on each draw and
// picks up changes there.
void WorldText::Draw(DrawList& list) {
    _layout.Set(_text, _style, Vec2(0));
    _layout.Draw(list, GetNode().DrawTransform(), Vec2(0), _paint);
}
