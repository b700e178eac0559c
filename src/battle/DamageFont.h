#pragma once

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

class Sprite;

// The pooled number that pops out of a creature that is hit or healed, rises, fades and gives itself back, all on game
// time. Attributes: size (a digit's height), digits (the sprites' names, less the digit at their end).
class DamageFont : public Renderer {
public:
    void SetInfo(float damage, float healAmount, bool isCritical);

    void Configure(const Markup& markup) override;
    void OnFrame() override;
    void Draw(DrawList& list) override;

private:
    float _size = 1;
    std::array<const Sprite*, 10> _digits{};
    int _number = 0;
    Color _color;
    bool _isCritical = false;
    float _age = 0;
};
