#pragma once

#include "battle/skills/SkillBase.h"

// The warden's own skill, which is cast by hand. It belongs to no skill book, and its row is this battle's own copy of
// the character's, so what a cast writes there lasts until the battle ends and no longer.
class ActiveSkill : public SkillBase {
public:
    static constexpr float SOUL_COST = 100;
    // The blast of a charge, in world units.
    static constexpr float CHARGE_RADIUS = 5;

    enum class Shape { None, Field, Leap, Dash, Charge, Arrows, Shield };

    bool Init() override;

    Shape GetShape() const { return _shape; }
    // The line from the player that a dash or a volley aimed at that point follows.
    Vec2 LineTo(Vec2 aim) const;
    // The point nearest to that one where the player can stand.
    static Vec2 WithinArena(Vec2 point);

    // `aim` is a point of the arena, or none when the finger let go where it came down: then a field falls and a
    // leap lands where the player stands, a dash goes nowhere, and arrows fly the way the player faces with no line
    // to strengthen them. The caller takes the souls.
    void Cast(std::optional<Vec2> aim);

private:
    void CastField(Vec2 aim);
    void CastLeap(Vec2 aim);
    void CastArrows(std::optional<Vec2> aim);
    Routine CoDash(Vec2 line);
    Routine CoChargingSkill();
    Routine CoShield();

    Shape _shape = Shape::None;
};
