#pragma once

#include "battle/skills/SkillBase.h"
#include "engine/physics/ContactHandler.h"

class Flight;

// One pooled shot. The launching skill's type chooses its Flight, and that skill's row gives the numbers. It hits any
// creature that it touches, so its template's layer decides whom it can hurt. It is gone after five seconds at the
// latest. A shot outlives its skill (a dead boss's bullets fly on), and then goes by the skill as it was at launch.
// Each launch has a new Flight, so nothing carries over from an earlier use.
class ProjectileController : public BaseController, public ContactHandler {
public:
    ProjectileController();
    ~ProjectileController() override;

    Handle<SkillBase> Skill;

    // The type of the skill that launched it, which it remembers even when the skill has gone.
    Define::SkillType SkillType() const { return _skillType; }

    void SetInfo(CreatureController* owner, Vec2 position, Vec2 direction, Vec2 target, SkillBase& skill);
    // Does nothing to a projectile that is already back in its pool.
    void DestroyProjectile();
    // The launching skill, or the copy of it that was taken at launch once it has gone.
    SkillBase& LaunchingSkill() const { return Skill ? *Skill : *_remnant; }

    void OnPhysicsStep() override;
    void OnHide() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Define::SkillType _skillType = Define::SkillType::None;
    std::unique_ptr<Flight> _flight;
    // A component of its own node, which belongs to no skill book.
    SkillBase* _remnant = nullptr;
};
