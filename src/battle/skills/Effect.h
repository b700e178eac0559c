#pragma once

#include "engine/scene/Node.h"

// A pooled flourish that plays once and goes back to its pool by itself. Attributes: seconds (1).
class Effect : public Component {
public:
    // A copy of the template `key` at a place in the world, or riding on `parent`. Null if there is no such template.
    static Node* Play(std::string_view key, Vec2 position, float scale = 1);
    static Node* PlayOn(std::string_view key, Node& parent, float scale = 1);

    void Configure(const Markup& markup) override;
    void OnShow() override { _age = 0; }
    void OnFrame() override;

private:
    float _seconds = 1;
    float _age = 0;
};
