/*
 * Turns the arena into a list of threats and scores places against it. ChooseMove and ChooseAim
 * each start from a fresh Look, so nothing is remembered between calls except the last deflection,
 * which the caller hands back. A move's score is the pull of loot, foe and centre, plus a bonus
 * for facing the foe, less the danger summed along the way. An aim is judged mainly by how many
 * monsters it would catch, and is given only when the cast is worth it.
 */
#include "playtest/bot/Tactics.h"

#include "battle/Map.h"
#include "battle/ObjectManager.h"
#include "battle/creatures/MonsterController.h"
#include "battle/drops/Drops.h"
#include "battle/drops/GridController.h"
#include "battle/patterns/SkillRange.h"
#include "battle/projectiles/ProjectileController.h"
#include "battle/skills/Hero.h"
#include "battle/ui/ActiveSkill.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace {

using Type = Define::ObjectType;

constexpr int DIRECTIONS = 16;
constexpr float SIGHT = 16;
// Seconds from now at which a path is sampled. DangerAlong weighs a sample by 1.15 less its time,
// so these count 1, 0.8, 0.55 and 0.25, and a time of 1.15 or more would turn danger into a
// reward.
constexpr float LOOK_AHEAD[] = {0.15f, 0.35f, 0.6f, 0.9f};
// Enough to turn the warden, whose blades fly the way of the last step, and hardly enough to move.
constexpr float TURNING_DEFLECTION = 0.2f;
// The danger of standing in a monster is about 10, and a drop draws with about 1.
constexpr float ROLLING_DANGER = 12;

// Something that hurts within `Radius` of a point, which flies at `Velocity` or closes in at `Speed`.
struct Threat {
    Vec2 Position;
    float Radius;
    // How much room the bot would like to keep.
    float Margin;
    // CrowdAt reads a weight above 1 as an elite or a boss, so a plain monster's must not exceed
    // 1.
    float Weight;
    // Monsters have a Speed and shots a Velocity. CrowdAt counts only what has a Speed above 0,
    // which keeps shots and warnings out of the crowd.
    float Speed = 0;
    Vec2 Velocity{0};
};

// Foe points at a live monster, so a View serves one decision and is not kept.
struct View {
    Vec2 Here;
    std::vector<Threat> Threats;
    // The monster to keep the blades on.
    const MonsterController* Foe = nullptr;
};

void AddWarning(View& view, const SkillRange& marker) {
    const Vec2 origin = marker.GetNode().Position();
    if (const float diameter = marker.CircleDiameter(); diameter > 0)
        view.Threats.push_back({origin, diameter / 2 + 0.7f, 1.5f, 3});
    const Vec2 along = Direction(marker.GetNode().Rotation() + 90);
    // A line becomes a row of circles 3 apart, each 2 in radius, so that neighbours overlap: a
    // length of 7 puts them at 0, 3 and 6. They weigh little because several are felt at once. A
    // marker without a line adds none.
    for (float reach = 0; reach < marker.LineLength(); reach += 3)
        view.Threats.push_back({origin + along * reach, 2, 2, 0.25f});
}

View Look() {
    View view{Hero().Position()};
    const float body = Hero().ColliderRadius();
    float foeDistance = 1e9;
    Managers::Object().Monsters.ForEach([&](MonsterController& monster) {
        if (monster.IsDead())
            return;
        const bool isPlain = monster.ObjectType == Type::Monster;
        const float distance = Distance(monster.Position(), view.Here);
        // An elite or a boss feels three times as near, so one at 15 is preferred to a plain
        // monster at 6.
        if (const float felt = isPlain ? distance : distance / 3; felt < foeDistance) {
            foeDistance = felt;
            view.Foe = &monster;
        }
        // With the warden's own radius included, a gap of 0 in DangerAt means that the two circles
        // touch.
        const float radius = monster.ColliderRadius() * monster.GetNode().LocalScale.x + body;
        if (distance < SIGHT)
            view.Threats.push_back(
                {monster.Position(), radius, 1.2f, isPlain ? 1.f : 2.5f, monster.MoveSpeed() * 0.8f});
        // A warning is added even if its owner is out of sight, since a line may reach much
        // farther than the monster's body.
        if (const auto* marker = isPlain ? nullptr : monster.GetNode().GetInChildren<SkillRange>(false))
            AddWarning(view, *marker);
    });
    Managers::Object().Projectiles.ForEach([&](const ProjectileController& shot) {
        // A shot whose skill or owner is gone is not taken for hostile.
        const bool isHostile = shot.Skill && shot.Skill->Owner && shot.Skill->Owner->IsMonster();
        if (isHostile && Distance(shot.Position(), view.Here) < SIGHT)
            view.Threats.push_back({shot.Position(), 0.5f + body, 0.8f, 1, 0, shot.GetNode().Get<Body>()->Velocity});
    });
    return view;
}

float DangerAt(const View& view, Vec2 place, float time) {
    float danger = 0;
    for (const Threat& threat : view.Threats) {
        // A monster is assumed to come straight at the place, wherever that is, so its reach
        // simply grows with time.
        const float gap =
            Distance(place, threat.Position + threat.Velocity * time) - threat.Speed * time - threat.Radius;
        // Closeness is 0 with a whole margin to spare, 1 at a touch and 2 when a margin deep
        // inside. Squared, it makes an elite of weight 2.5 cost 0 to 10.
        const float closeness = std::clamp(1 - gap / threat.Margin, 0.f, 2.f);
        danger += threat.Weight * closeness * closeness;
    }
    const float pastTheEdge = std::max(0.f, Length(place) - (Managers::Game().CurrentMap->SafeRadius() - 2.5f));
    // The cost starts 2.5 short of the safe radius and turns from square to linear 4 further on: 2
    // past that line costs 4, and 6 costs 24. The linear part keeps the edge from drowning out
    // every other danger.
    return danger + std::min(pastTheEdge * pastTheEdge, 4 * pastTheEdge);
}

float DangerAlong(const View& view, Vec2 velocity) {
    float danger = 0;
    for (const float time : LOOK_AHEAD)
        danger += DangerAt(view, ActiveSkill::WithinArena(view.Here + velocity * time), time) * (1.15f - time);
    return danger;
}

float Worth(const DropItemController& drop) {
    switch (drop.ObjectType) {
    case Type::Gem: return 1 + 0.3f * static_cast<float>(static_cast<const GemController&>(drop).ExpAmount());
    case Type::Potion: return Hero().Hp() < 0.7f * Hero().MaxHp() ? 40 : 0;
    case Type::DropBox: return 30;
    case Type::Soul: return 2;
    default: return 10;
    }
}

// The way to the drop that gives most for the walk, or nothing if none lies about.
Vec2 TowardLoot(const View& view) {
    const Map& map = *Managers::Game().CurrentMap;
    Vec2 way(0);
    float best = 0;
    for (const DropItemController* drop : map.Grid->GatherObjects(view.Here, 22)) {
        const Vec2 offset = drop->Position() - view.Here;
        // The 2 keeps a drop underfoot from dividing by zero, and makes near drops differ less.
        const float appeal = Worth(*drop) / (2 + Length(offset));
        // Since best starts at 0, a drop worth nothing, such as a potion at good health, is never
        // walked to.
        if (appeal > best && Length(drop->Position()) < map.SafeRadius()) {
            best = appeal;
            way = Normalized(offset);
        }
    }
    // A soul 8 away has an appeal of 0.2 and pulls with 0.9, and a needed potion there reaches the
    // cap of 2. With no drop the way is zero, and so is the pull.
    return way * std::min(0.5f + 2 * best, 2.f);
}

// How many plain monsters a circle holds; an elite or a boss counts as a crowd.
int CrowdAt(const View& view, Vec2 center, float radius) {
    int crowd = 0;
    for (const Threat& threat : view.Threats)
        if (threat.Speed > 0 && Distance(threat.Position, center) < radius + threat.Radius - 1)
            crowd += threat.Weight > 1 ? 10 : 1;
    return crowd;
}

// Of the points at that distance, the one that scores highest.
template <class Score>
Vec2 BestAround(const View& view, float distance, const Score& score) {
    Vec2 best = view.Here + Direction(0) * distance;
    // Only a strictly higher score replaces the best, so a tie goes to the earlier direction and
    // the choice repeats.
    for (int i = 1; i < DIRECTIONS; ++i)
        if (const Vec2 point = view.Here + Direction(360.f * i / DIRECTIONS) * distance; score(point) > score(best))
            best = point;
    return best;
}

} // namespace

Tactics::Move Tactics::ChooseMove(Vec2 lastDeflection) {
    const View view = Look();
    // With no foe about, the bot faces the centre of the arena.
    const Vec2 toFoe = view.Foe ? view.Foe->Position() - view.Here : -view.Here;
    const float edge = Length(view.Here) / Managers::Game().CurrentMap->SafeRadius();
    // The pull to the centre is 0.15 halfway out and 0.6 at the edge. The share of the last
    // deflection settles near ties, so that the bot doesn't waver between two directions.
    Vec2 pull = TowardLoot(view) - Normalized(view.Here) * edge * edge * 0.6f + lastDeflection * 0.15f;
    if (view.Foe && Length(toFoe) > 8)
        pull += Normalized(toFoe) * (view.Foe->ObjectType == Type::Boss ? 1.2f : 0.3f);
    const float facingWorth = view.Foe && Length(toFoe) < 11 ? 0.8f : 0;

    Move best{};
    float bestScore = -1e9;
    const auto consider = [&](Vec2 deflection) {
        const float danger = DangerAlong(view, deflection * Hero().MoveSpeed());
        const float facing = std::max(0.f, glm::dot(Normalized(deflection), Normalized(toFoe)));
        if (const float score = glm::dot(deflection, pull) + facingWorth * facing - danger; score > bestScore) {
            bestScore = score;
            // The roll belongs to the best move, so it happens only when even that one is
            // dangerous.
            best = {deflection, danger > ROLLING_DANGER && Hero().RollReadiness() == 1};
        }
    };
    // Standing almost still is tried first. Exactly at the target there is no direction to
    // normalise, so a fixed one stands in.
    consider((toFoe == Vec2(0) ? Vec2(0, 1) : Normalized(toFoe)) * TURNING_DEFLECTION);
    for (int i = 0; i < DIRECTIONS; ++i)
        consider(Direction(360.f * i / DIRECTIONS));
    return best;
}

std::optional<Vec2> Tactics::ChooseAim(const ActiveSkill& skill) {
    using Shape = ActiveSkill::Shape;
    // One elite or boss counts as 10 in CrowdAt, so it justifies a cast by itself.
    constexpr int WORTHWHILE_CROWD = 6;
    const View view = Look();
    const auto when = [](bool isWorthIt, Vec2 aim) { return isWorthIt ? std::optional(aim) : std::nullopt; };
    switch (skill.GetShape()) {
    case Shape::Shield: return when(Hero().Hp() < Hero().MaxHp() / 2, view.Here);
    case Shape::Charge:
        return when(CrowdAt(view, view.Here, ActiveSkill::CHARGE_RADIUS) >= WORTHWHILE_CROWD, view.Here);
    case Shape::Leap:
    case Shape::Dash:
        // The crowd around the warden decides whether to go, and the score below only decides
        // where to.
        return when(CrowdAt(view, view.Here, 7) >= WORTHWHILE_CROWD, BestAround(view, 7, [&](Vec2 point) {
                        const Vec2 line = skill.LineTo(point);
                        // Ten monsters near the middle of the line make up for 2 points of danger.
                        // Danger is taken half a second ahead, both where the line ends and at the
                        // point aimed at.
                        return 0.2f * CrowdAt(view, view.Here + line / 2.f, 3) -
                               DangerAt(view, view.Here + line, 0.5f) - DangerAt(view, point, 0.5f);
                    }));
    default:
        const Vec2 aim = BestAround(view, 7, [&](Vec2 point) { return CrowdAt(view, point, 4); });
        return when(CrowdAt(view, aim, 4) >= WORTHWHILE_CROWD, aim);
    }
}
