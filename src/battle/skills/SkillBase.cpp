/*
 * Installs the data row for a skill's level and carries its shots and hits to the rest of the
 * battle. A level-up goes through UpdateSkillData, which copies the row, adds the matching support
 * bonuses and then lets the subclass react in OnChangedSkillData. Projectiles receive the skill
 * itself, and Hit passes it on to the victim, so both can read its type and row.
 */
#include "battle/skills/SkillBase.h"

#include "battle/ObjectManager.h"
#include "battle/creatures/MonsterController.h"
#include "battle/projectiles/ProjectileController.h"
#include "battle/skills/Hero.h"
#include "battle/skills/HitSparks.h"
#include "battle/skills/SkillBook.h"
#include "battle/skills/Targets.h"
#include "data/DataManager.h"
#include "engine/scene/World.h"
#include "state/Saturate.h"

namespace {

// Bonuses are added, not multiplied: a ScaleMultiplier of 1 with a support of 0.5 becomes 1.5.
// Columns not named here, such as CoolTime, keep the row's value.
void AddBonus(Data::SkillData& row, const Data::SupportSkillData& support) {
    row.ProjectileSpacing += support.ProjectileSpacing;
    row.Duration += support.Duration;
    row.AttackInterval += support.AttackInterval;
    row.ProjRange += support.ProjRange;
    row.RoatateSpeed += support.RoatateSpeed;
    row.ScaleMultiplier += support.ScaleMultiplier;
    row.NumProjectiles += support.NumProjectiles;
    row.NumBounce += support.NumBounce;
    row.NumPenerations += support.NumPenerations;
}

} // namespace

const Data::SkillData& SkillBase::UpdateSkillData(int dataId) {
    // Rows of one skill have consecutive ids that begin at the value of its type, so level 3 reads
    // the type's value plus 2.
    if (dataId == 0)
        dataId = AddCount(static_cast<int>(SkillType), AddCount(Level, -1));
    const Data::SkillData* row = Managers::Data().SkillDic.Find(dataId);
    if (!row)
        return SkillData;

    // Starting from a fresh copy keeps the bonuses from piling up when the same level is updated
    // again.
    SkillData = *row;
    if (const PlayerController* player = Managers::Game().Player)
        for (const Data::SupportSkillData& support : player->Skills->SupportSkills)
            if (IsBoostedBy(support))
                AddBonus(SkillData, support);
    // This must follow the bonuses, as the overrides size and arrange their nodes from the final
    // numbers.
    OnChangedSkillData();
    return SkillData;
}

bool SkillBase::IsBoostedBy(const Data::SupportSkillData& support) const {
    return EnumName(support.SupportSkillName) == EnumName(SkillType);
}

void SkillBase::ActivateSkill() {
    UpdateSkillData();
}

void SkillBase::OnLevelUp() {
    // ActivateSkill runs while Level is still 0, so an override must not rely on the new level;
    // the update below brings it in.
    if (Level == 0)
        ActivateSkill();
    ++Level;
    UpdateSkillData();
}

void SkillBase::GenerateProjectile(CreatureController* owner, std::string_view key, Vec2 start, Vec2 direction,
                                   Vec2 target) {
    if (auto* projectile = Managers::Object().Spawn<ProjectileController>(start, 0, key))
        projectile->SetInfo(owner, start, direction, target, *this);
}

void SkillBase::Hit(CreatureController& victim, CreatureController* attacker, float damage) {
    // The sparks come first, so the victim's place is read before the damage can have any effect
    // on it.
    World::Get<HitSparks>().Show(SkillType, IsEvolved(), victim.CenterPosition());
    victim.OnDamaged(attacker, this, damage);
}

void SkillBase::HitIfMonster(const Collider& touched) {
    if (MonsterController* monster = Targets::MonsterOf(touched))
        Hit(*monster, &Hero());
}

void SkillBase::ShowForm(Node& root) const {
    for (Node* child : root.Children()) {
        if (child->Name() == "Normal")
            child->SetActive(!IsEvolved());
        else if (child->Name() == "Evolved")
            child->SetActive(IsEvolved());
    }
}
