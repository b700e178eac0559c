#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

// The marker on the ground that shows where an attack will land: a line, a circle, or nothing until it is told.
// Sizes are world units, whatever the creature's scale. Attributes: seconds (how long the circle takes to fill),
// color, friendlyColor.
class SkillRange : public Component {
public:
    // A pooled marker at the creature's feet; ResourceManager::Destroy gives its node back. It is red for what will
    // hurt the player, and cool for the player's own aim.
    static SkillRange& ShowOn(Node& creature, bool isFriendly = false);

    // Shows a line of that length from the creature.
    void SetInfo(Vec2 direction, float distance);
    float LineLength() const { return _lineLength; }
    // Shows a circle of that diameter, unless it is shown already, and gives the seconds that it takes to fill.
    float SetCircle(float diameter);
    // Zero while no circle is shown.
    float CircleDiameter() const { return _circle->IsActive() ? _circle->LocalScale.x : 0; }

    void Configure(const Markup& markup) override;
    void OnCreate() override;
    void OnShow() override;
    void OnFrame() override;

private:
    void SetColor(Color color);

    float _seconds = 1;
    Color _hostileColor;
    Color _friendlyColor;
    float _lineLength = 0;
    float _circleAge = 0;
    Node* _line = nullptr;
    Node* _circle = nullptr;
};
