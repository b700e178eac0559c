/*
 * Turns each cast of a player's skill into projectiles, with one CoCast routine for each kind.
 * DoSkillJob starts the routine, which picks its targets or direction and launches through Shoot,
 * ShootFan or GenerateProjectile. Routines that wait between shots hold their targets as handles
 * and check them again after every wait, since a monster may die in between. SkillData is read
 * live, so a row installed during a volley affects the shots still to come.
 */
#include "battle/skills/ShotSkills.h"

#include "battle/creatures/MonsterController.h"
#include "battle/skills/Hero.h"
#include "battle/skills/Targets.h"
#include "engine/render/Camera.h"
#include "framework/Extension.h"

namespace {

// Up and to the right of the target, about half a screen away.
Vec2 MeteorStart(Vec2 target) {
    const Camera* camera = Camera::Main();
    const Vec2 halfView = camera ? camera->View().Size() / 2.f : Vec2(Camera::DEFAULT_SIZE);
    // For a half view of (8, 5) the offset is (9, 6) times (0.5, 0.87), so about (4.5, 5.2).
    return target + (halfView + 1.f) * Direction(60);
}

// A monster outside the chain that stands `hop` from its end, give or take one unit.
MonsterController* NextInChain(const Targets::List& chain, float hop) {
    // For a hop of 3 the accepted distances run from 2 to 4. The loop does not stop at a match, so
    // the last one in the order of Within wins, not the closest.
    const Vec2 origin = chain.back()->GetNode().Position();
    MonsterController* next = nullptr;
    for (MonsterController* monster : Targets::Within(origin, hop + 1))
        if (std::abs(Distance(origin, monster->GetNode().Position()) - hop) <= 1 &&
            std::find(chain.begin(), chain.end(), monster) == chain.end())
            next = monster;
    return next;
}

// The chains of one cast begin at the nearest monster beyond the row's range, at the second nearest, and so on.
Targets::List BuildChain(const Data::SkillData& row, size_t index) {
    const Targets::List starts = Targets::Nearest(row.NumProjectiles, static_cast<int>(row.ProjRange));
    if (starts.empty())
        return {};
    // The index is clamped, so with two starts the third chain begins at the second monster again.
    // The first monster counts towards NumBounce: a value of 3 gives three links at most, fewer if
    // no neighbour fits.
    Targets::List chain{starts[std::min(index, starts.size() - 1)]};
    while (std::ssize(chain) < row.NumBounce) {
        MonsterController* next = NextInChain(chain, std::trunc(row.BounceDist));
        if (!next)
            break;
        chain.emplace_back(next);
    }
    return chain;
}

} // namespace

void ShotSkill::Shoot(Vec2 direction) {
    GenerateProjectile(&Hero(), SkillData.ModelLabel, Hero().CenterPosition(), direction);
}

void ShotSkill::ShootAt(const CreatureController& target) {
    Shoot(Normalized(target.CenterPosition() - Hero().CenterPosition()));
}

void ShotSkill::ShootFan(std::string_view key, Vec2 direction) {
    const int count = SkillData.NumProjectiles;
    for (int i = 0; i < count; ++i) {
        // Centres the fan on the direction. With 10 degrees between shots, three go at -10, 0 and
        // 10, and four at -15, -5, 5 and 15.
        const float turn = (i - (count - 1) / 2.f) * SkillData.AngleBetweenProj;
        GenerateProjectile(&Hero(), key, Hero().PlayerCenterPos(), Normalized(Rotated(direction, turn)));
    }
}

Routine EnergyBolt::CoCast() {
    for (const auto& target : Targets::Nearest(SkillData.NumProjectiles)) {
        // A monster that has died meanwhile still marks where the crowd is; only a boss leaves nothing behind.
        if (target)
            ShootAt(*target);
        co_await Wait::Seconds(SkillData.ProjectileSpacing);
    }
}

Routine IcicleArrow::CoCast() {
    ShootFan(SkillData.ModelLabel, Hero().PlayerDirection());
    co_return;
}

Routine WindCutter::CoCast() {
    ShootFan("WindCutter", Hero().PlayerDirection());
    co_return;
}

Routine ArrowShot::CoCast() {
    // Only the size of the list matters here: it sets how many arrows fly, and an empty list fires
    // none. The facing is read anew for each arrow.
    for (size_t left = Targets::Nearest(SkillData.NumProjectiles).size(); left > 0; --left) {
        Shoot(Hero().PlayerDirection());
        co_await Wait::Seconds(SkillData.ProjectileSpacing);
    }
}

Routine Shuriken::CoCast() {
    for (const auto& target : Targets::InView(SkillData.NumProjectiles)) {
        // A target that is no longer valid is skipped without a wait, so the next star follows at
        // once.
        if (!Extension::IsValid(target))
            continue;
        ShootAt(*target);
        co_await Wait::Seconds(SkillData.ProjectileSpacing);
    }
}

Routine PhotonStrike::CoCast() {
    for (int i = 0; i < SkillData.NumProjectiles; ++i) {
        Shoot(Vec2(0));
        co_await Wait::Seconds(SkillData.ProjectileSpacing);
    }
}

Routine Meteor::CoCast() {
    for (const auto& target : Targets::InView(SkillData.NumProjectiles)) {
        if (!Extension::IsValid(target))
            continue;
        // The place is fixed at launch, so the rock does not follow a monster that walks on.
        const Vec2 impact = target->CenterPosition();
        GenerateProjectile(&Hero(), "MeteorProjectile", MeteorStart(impact), Vec2(0), impact);
        co_await Wait::Seconds(SkillData.AttackInterval);
    }
}

Routine ChainLightning::CoCast() {
    for (int i = 0; i < SkillData.NumProjectiles; ++i) {
        // Each segment starts where the last one ended: a chain of A and B gives player to A, then
        // A to B. There is no wait inside a chain, so its links stay as BuildChain found them.
        Vec2 start = Hero().PlayerCenterPos();
        for (const auto& link : BuildChain(SkillData, i)) {
            const Vec2 end = link->CenterPosition();
            GenerateProjectile(&Hero(), SkillData.ModelLabel, start, Normalized(end - start), end);
            start = end;
        }
        co_await Wait::Frame();
    }
}

Routine PoisonField::CoCast() {
    const Vec2 facing = Hero().PlayerDirection();
    for (int i = 0; i < SkillData.NumProjectiles; ++i) {
        const Vec2 start = Hero().PlayerCenterPos();
        // Four flasks with 90 degrees between them and a range of 3 land 3 units away at 0, 90,
        // 180 and 270 degrees from the facing. The facing is kept for the whole cast, while the
        // start follows the player.
        const float reach = SkillData.NumProjectiles == 1 ? 0 : SkillData.ProjRange;
        GenerateProjectile(&Hero(), IsEvolved() ? "PoisonFieldProjectile_Final" : "PoisonFieldProjectile", start,
                           facing, start + Rotated(facing, i * SkillData.AngleBetweenProj) * reach);
        co_await Wait::Seconds(SkillData.AttackInterval);
    }
}
