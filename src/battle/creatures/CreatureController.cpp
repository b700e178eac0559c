/*
 * Gives creatures their shared setup and their way of being hurt. Init must run before SetInfo,
 * which uses the components it gathers; TakeDamage then lowers health, and the flash routine
 * decides on death.
 */
#include "battle/creatures/CreatureController.h"

#include "battle/ObjectManager.h"
#include "battle/creatures/CreatureSprite.h"
#include "battle/skills/SkillBook.h"
#include "data/DataManager.h"
#include "data/Util.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "framework/Managers.h"

namespace {

constexpr float FLASH_TIME = 0.1f;

} // namespace

Vec2 CreatureController::CenterPosition() const {
    return Collider->Center();
}

float CreatureController::ColliderRadius() const {
    return Collider->Radius;
}

bool CreatureController::Init() {
    Node& node = GetNode();
    Skills = &node.GetOrAdd<SkillBook>();
    RigidBody = &node.GetOrAdd<Body>();
    Collider = &node.GetOrAdd<CircleCollider>();
    Sprite = &node.GetOrAdd<CreatureSprite>();
    return BaseController::Init();
}

void CreatureController::SetInfo(int creatureId) {
    DataId = creatureId;
    CreatureData = &Managers::Data().CreatureDic.At(creatureId);
    // The stats need the row, and OnSpawned needs the stats, hence this order.
    InitCreatureStat(true);
    OnSpawned();
    Sprite->SetLook(CreatureData->IconLabel);
}

void CreatureController::InitSkill() {
    for (const int id : CreatureData->SkillTypeList)
        if (const auto type = Util::GetSkillTypeFromInt(id); type != Define::SkillType::None)
            Skills->AddSkill(type, id);
}

void CreatureController::TakeDamage(float damage, bool isCritical) {
    // A negative amount would otherwise heal.
    damage = std::max(damage, 0.f);
    SetHp(Hp() - damage);
    Managers::Object().ShowDamageFont(CenterPosition(), damage, 0, isCritical);
    // A hit during a flash still costs health but starts no second flash, so death is reported
    // once per flash.
    if (!_flash.IsRunning())
        _flash = StartRoutine(PlayDamageAnimation());
}

Routine CreatureController::PlayDamageAnimation() {
    Sprite->Flash(FLASH_TIME);
    co_await Wait::Seconds(FLASH_TIME);
    // Health is read after the wait, so later hits count, and a creature healed above zero
    // meanwhile lives on.
    if (Hp() <= 0) {
        GetNode().LocalScale = Vec2(1);
        OnHealthGone();
    }
}
