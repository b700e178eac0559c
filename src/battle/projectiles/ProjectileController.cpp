/*
 * Ties a pooled projectile to the Flight that moves it, and passes on physics steps, contacts and
 * hiding. SetInfo starts each use; before the first one there is no flight and the callbacks do
 * nothing. A new contact also needs a live projectile, so one that has just been put away hits
 * nobody else.
 */
#include "battle/projectiles/ProjectileController.h"

#include "battle/ObjectManager.h"
#include "battle/creatures/CreatureController.h"
#include "battle/projectiles/Flight.h"
#include "battle/skills/HitSparks.h"
#include "battle/skills/Targets.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "framework/Managers.h"

REGISTER_COMPONENT(ProjectileController);

ProjectileController::ProjectileController() {
    ObjectType = Define::ObjectType::Projectile;
}

ProjectileController::~ProjectileController() = default;

void ProjectileController::SetInfo(CreatureController* owner, Vec2 position, Vec2 direction, Vec2 target,
                                   SkillBase& skill) {
    Skill = &skill;
    _skillType = skill.SkillType;
    // Added at the first launch and then used again, with its fields overwritten each time.
    if (!_remnant)
        _remnant = &GetNode().Add<SkillBase>();
    _remnant->SkillType = skill.SkillType;
    _remnant->Level = skill.Level;
    _remnant->SkillData = skill.SkillData;
    _remnant->Owner = skill.Owner;
    GetNode().LocalScale = Vec2(skill.SkillData.ScaleMultiplier);
    skill.ShowForm(GetNode());
    // This frees the flight of the previous use, so SetInfo must not be called from within that
    // flight.
    _flight = Flight::Create(_skillType, {*this, owner, position, direction, target});
    // Comes last because Begin already reads the skill through this controller, and may even
    // finish the flight, as HomingFlight does when it finds no monster.
    _flight->Begin();
}

void ProjectileController::DestroyProjectile() {
    if (IsLive())
        Managers::Object().Despawn(this);
}

void ProjectileController::OnPhysicsStep() {
    if (_flight)
        _flight->Advance();
}

// The flight itself is kept until the next launch, since it may be the one that is putting the projectile away.
void ProjectileController::OnHide() {
    if (_flight)
        _flight->End();
}

void ProjectileController::OnTriggerEnter(Collider& other) {
    if (!_flight || !IsLive())
        return;
    // A blade stops this type of shot with a spark, and the flight is not told of the contact.
    if (_skillType == Define::SkillType::MonsterSkill_01 && other.Layer() == "Blade") {
        World::Get<HitSparks>().Show(Define::SkillType::FrozenHeart, false, GetNode().Position());
        DestroyProjectile();
    } else if (CreatureController* creature = Targets::CreatureOf(other)) {
        _flight->Touch(*creature);
    }
}

void ProjectileController::OnTriggerExit(Collider& other) {
    if (_flight)
        _flight->OnLeave(other);
}
