#pragma once

#include "engine/widgets/Widget.h"

// Fades a whole tree, and can let taps pass through it. Attributes: alpha, blocksTaps.
class CanvasGroup : public Widget {
public:
    float Alpha = 1;
    bool BlocksTaps = true;

    // Only the alpha counts. These let it be faded like a graphic.
    Color GetColor() const { return TreeTint(); }
    void SetColor(Color color) { Alpha = color.A; }

    void Configure(const Markup& markup) override;
    Color TreeTint() const override { return Colors::WHITE.WithAlpha(Clamp01(Alpha)); }
    bool LetsTapsThrough() const override { return !BlocksTaps; }
};
