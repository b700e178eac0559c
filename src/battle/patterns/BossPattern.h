#pragma once

#include "battle/skills/SequenceSkill.h"

class Body;
class SkillRange;

// One attack of a boss's cycle: an action, and then a rest. Only the smash and the dash mark where they will strike.
class BossPattern : public SequenceSkill {
public:
    BossPattern(Define::SkillType type, std::string_view animation) : SequenceSkill(type), AnimagtionName(animation) {}

    const std::string_view AnimagtionName;

    void DoSkill(std::function<void()> callback) final;
    void StopSkill() final;

protected:
    // The whole turn. Most end by awaiting CoRest.
    virtual Routine CoTurn() = 0;
    Routine CoRest();

    Body& BossBody() const;
    // From the boss's centre to the player's, as a unit vector.
    Vec2 TowardPlayer() const;
    void PlayAnimation() const;
    // Stops the boss and plays the animation.
    void Brace() const;
    // A shot from so far out of the boss's centre.
    void Launch(Vec2 direction, float offset);

    // The marker is the pattern's until HideMarker, or until the pattern is stopped.
    SkillRange& ShowMarker();
    void HideMarker();

private:
    Routine CoPlay(std::function<void()> callback);

    Handle<Node> _marker;
};
