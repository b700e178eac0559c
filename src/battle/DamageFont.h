#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

// The pooled number that pops out of a creature that is hit or healed, rises, fades and gives itself back, all on game
// time. Attributes: size (of the digits, in world units).
class DamageFont : public Renderer {
public:
    void SetInfo(float damage, float healAmount, bool isCritical);
    int Number() const { return _number; }

    void Configure(const Markup& markup) override;
    void OnFrame() override;
    void Draw(DrawList& list) override;

private:
    float _size = 1;
    int _number = 0;
    Color _color;
    bool _isCritical = false;
    float _age = 0;
    // Sideways, so that a run of hits on one creature fans out.
    float _drift = 0;
    TextLayout _layout;
    std::optional<int> _laidOutNumber;
};
