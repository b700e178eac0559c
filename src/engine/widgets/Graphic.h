#pragma once

#include "engine/widgets/Widget.h"

class DrawList;

// A widget that paints its rectangle. Attribute: color.
class Graphic : public Widget {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    // `tint` comes from the groups and buttons above.
    virtual void Draw(DrawList& list, const Affine& transform, const Rect& rect, Color tint) const = 0;

    // The room that its content needs, and the size it takes when it is fitted and has no such content.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight(float) const { return 0; }
    virtual Vec2 NaturalSize() const { return Vec2(0); }

protected:
    Color _color;
};
