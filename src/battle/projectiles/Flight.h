#pragma once

#include "data/SkillData.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Body;
class Collider;
class CreatureController;
class Node;
class ProjectileController;
class SkillBase;

// What a projectile was launched with.
struct Launch {
    ProjectileController& Projectile;
    Handle<CreatureController> Owner;
    Vec2 Start;
    Vec2 Direction;
    Vec2 Target;
};

// How one projectile moves and ends, from its launch until it is back in its pool. This base flies straight on through
// everything. Skill() is the launching skill, or its copy once it has gone; End must not use it.
class Flight {
public:
    // The flight of that skill's shots.
    static std::unique_ptr<Flight> Create(Define::SkillType type, const Launch& launch);

    explicit Flight(const Launch& launch);
    virtual ~Flight() = default;

    virtual void Begin() { FlyAlong(_direction, Row().ProjSpeed); }
    // Before each physics step; counts it and ends a flight that has lasted too long.
    void Advance();
    // The creature is hit, whether or not that ends the flight.
    void Touch(CreatureController& creature);
    virtual void OnLeave(const Collider&) {}
    // However the projectile was put away.
    virtual void End() {}

protected:
    virtual void Step() {}
    virtual void OnTouch(CreatureController&) {}

    SkillBase& Skill() const;
    const Data::SkillData& Row() const;
    // The game time that the physics steps since the launch have covered.
    float Age() const;
    bool HasLasted(float seconds) const;

    // Turns the projectile's up axis that way, too.
    void FlyAlong(Vec2 direction, float speed);
    void Face(Vec2 direction);
    // One step toward the point and never past it. True, without moving, once it is there.
    bool GlideTo(Vec2 point, float speed);
    void Finish();

    Node& _node;
    Body& _body;
    const Handle<CreatureController> _owner;
    const Vec2 _start;
    const Vec2 _target;
    Vec2 _direction;

private:
    ProjectileController& _projectile;
    // The owner's attack at launch.
    float _ownerAtk;
    int _steps = 0;
};
