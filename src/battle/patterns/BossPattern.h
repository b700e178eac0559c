#pragma once

#include "battle/skills/SequenceSkill.h"

class Body;
class SkillRange;

// One attack of a boss's cycle: an action, and then a rest. Toward the end of a turn, the pattern that comes next shows
// its warning, so that even those which strike at once can be seen coming.
class BossPattern : public SequenceSkill {
public:
    // `warningKey` is the template that Foretell plays on the boss, drawn toward +x and turned toward the player.
    BossPattern(Define::SkillType type, std::string_view animation, std::string_view warningKey = {})
        : SequenceSkill(type), AnimagtionName(animation), _warningKey(warningKey) {}

    const std::string_view AnimagtionName;

    void DoSkill(std::function<void()> callback) final;
    void Foretell() final;
    void StopSkill() final;

protected:
    // The whole turn. Most end by awaiting CoRest.
    virtual Routine CoTurn() = 0;
    Routine CoRest();
    // Lets the next pattern warn in time for a turn that ends so many seconds from now.
    void AnnounceEnd(float seconds);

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
    Routine CoForetellNext(float delay);

    std::string_view _warningKey;
    Handle<Node> _marker;
};
