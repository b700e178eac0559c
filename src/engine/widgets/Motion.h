#pragma once

#include "engine/widgets/Widget.h"

// Keeps a decoration alive, in real time. Attributes: spin (degrees a second); pulse (share of its scale), bob
// (units), sway (degrees) and blink (share of its alpha), which swing once in `period` seconds; phase (0 to 1).
class Motion : public Widget {
public:
    void Configure(const Markup& markup) override;
    void OnFrame() override;
    Color TreeTint() const override { return Colors::WHITE.WithAlpha(1 - _blink * (0.5f - 0.5f * Swing())); }

private:
    float Swing() const;

    float _spin = 0;
    float _pulse = 0;
    float _bob = 0;
    float _sway = 0;
    float _blink = 0;
    float _period = 1.6f;
    float _phase = 0;
};
