/*
 * Casts player skills among dummies that stand still and checks which of them are hit, when and
 * how hard. The table of casts runs through one parameterised test, which writes the rows, loads
 * the skill, lets time pass and sorts the fixture's Blows by dummy. The single tests after it
 * cover cooldowns, pooled objects, bounces and fields. Many of them launch projectiles by hand and
 * give the skill a cooldown of 99 seconds, so that its own casts stay out of the way. Rows are
 * written before a skill is loaded, and a dummy is known by the order in which it was added.
 */
#include "battle/projectiles/ProjectileController.h"
#include "battle/skills/ActiveDash.h"
#include "battle/skills/Effect.h"
#include "battle/skills/SkillFixture.h"
#include "engine/core/Clock.h"
#include "engine/physics/Body.h"

#include <tuple>

namespace {

using Type = Define::SkillType;

// One cast among dummies that stand still. A shot touches a dummy from 1.15 away and a blade from 1.65.
struct Cast {
    Type Skill;
    int Level;
    // The cooldown and the damage multiplier are overwritten by the test, so a value given for
    // them here would have no effect.
    Data::SkillData Row;
    // The place in this list is the dummy's number in a Blow, and the hits below follow the same
    // order. A dummy with an empty list must not be hit at all.
    std::vector<Vec2> Dummies;
    // For each dummy, when it is hit, in seconds after the cast.
    std::vector<std::vector<float>> Hits;
    // The hit times may differ by this many seconds either way.
    float Slack = 0.07f;
};

// GoogleTest prints the parameter with this, as in Meteor6. Two rows of the same skill and level
// print alike, and only their index tells them apart.
void PrintTo(const Cast& cast, std::ostream* out) {
    *out << EnumName(cast.Skill) << cast.Level;
}

// clang-format off
const Cast CASTS[] = {
    {Type::EnergyBolt, 1, {}, {{6, 0}, {0, 9}}, {{0.5}, {}}},
    {Type::EnergyBolt, 6, {.ProjectileSpacing = 0.3, .NumProjectiles = 3}, {{6, 0}, {0, 9}}, {{0.5}, {1.1, 1.4}}},
    {Type::IcicleArrow, 1, {.NumPenerations = 1}, {{0, 4}, {0, 7}, {0, 10}}, {{0.3}, {0.6}, {}}},
    {Type::IcicleArrow, 6, {.NumProjectiles = 3, .AngleBetweenProj = 90},
     {{-6, 0}, {0, 6}, {6, 0}, {0, -6}}, {{0.5}, {0.5}, {0.5}, {}}},
    {Type::PoisonField, 1, {.Duration = 2, .ProjRange = 5}, {{2, 0}, {0, 4}}, {{0.5, 1.5, 2.5}, {}}},
    {Type::PoisonField, 6, {.Duration = 1, .NumProjectiles = 2, .AngleBetweenProj = 90, .AttackInterval = 0.3, .ProjRange = 6},
     {{1.5, 6}, {-6, -1.5}, {6, 0}}, {{1.1, 2.1}, {1.4, 2.4}, {}}, 0.1},
    {Type::EletronicField, 1, {}, {{3, 0}, {-5, 0}}, {{0, 1, 2, 3}, {}}},
    {Type::EletronicField, 6, {.ScaleMultiplier = 1.5}, {{-5, 0}, {6, 0}}, {{0, 1, 2, 3}, {}}},
    // Only the first dummy is in view. The meteor hits it on the way down, and again as it explodes.
    {Type::Meteor, 1, {.ProjSpeed = 20}, {{11.5, 0}, {13, 0}, {15, 0}}, {{0.95, 1}, {1}, {}}},
    {Type::Meteor, 6, {.NumProjectiles = 2, .AttackInterval = 0.5, .ProjSpeed = 20}, {{6, 0}}, {{0.95, 1, 1.45, 1.5}}},
    {Type::FrozenHeart, 1, {.Duration = 2, .ProjRange = 4, .RoatateSpeed = 180}, {{-4, 0}, {-7, 0}}, {{0.38, 3.38}, {}}},
    {Type::FrozenHeart, 6, {.Duration = 2, .NumProjectiles = 2, .ProjRange = 4, .RoatateSpeed = 180},
     {{-4, 0}}, {{0.38, 1.38, 3.38}}},
    // The nearer dummy is cut on the way out and on the way back; the blade hovers over the farther.
    {Type::WindCutter, 1, {.Duration = 2.5, .ProjSpeed = 8}, {{0, 4}, {0, 8.5}}, {{0.05, 2.6}, {0.28, 1.28, 2.28}}},
    {Type::WindCutter, 6, {.Duration = 1.5, .NumProjectiles = 2, .AngleBetweenProj = 180, .ProjSpeed = 8},
     {{8.5, 0}, {-8.5, 0}, {0, 8.5}}, {{0.28, 1.28}, {0.28, 1.28}, {}}},
    {Type::EgoSword, 1, {.Duration = 0.6}, {{0, 4}, {0, 6}, {0, 9}}, {{0.24}, {0.44}, {}}},
    {Type::EgoSword, 6, {.Duration = 0.6, .NumProjectiles = 2, .AngleBetweenProj = 180},
     {{6, 0}, {-6, 0}, {0, 6}}, {{0.44}, {0.44}, {}}},
    {Type::ChainLightning, 1, {.NumBounce = 2, .BounceDist = 4, .ProjRange = 2},
     {{-1.8, 0}, {0, 5}, {4, 5}, {4, 9}}, {{}, {0}, {0}, {}}},
    {Type::ChainLightning, 6, {.NumProjectiles = 2, .NumBounce = 8, .BounceDist = 4, .ProjRange = 2},
     {{0, 5}, {4, 5}, {4, 9}, {0, -6}, {-7, -6}}, {{0}, {0}, {0}, {0}, {}}},
    {Type::Shuriken, 1, {}, {{0, -6}, {13, 0}}, {{0.5}, {}}},
    {Type::Shuriken, 6, {.NumBounce = 1, .BounceSpeed = 20}, {{0, -6}, {0, -10}, {0, -14}}, {{0.5}, {0.7}, {}}},
    {Type::ArrowShot, 1, {}, {{3, 0}, {0, 6}, {0, 12}}, {{}, {0.5}, {1.1}}},
    {Type::ArrowShot, 6, {.ProjectileSpacing = 0.3, .NumProjectiles = 2}, {{0, 6}}, {{0.5, 0.8}}},
    {Type::SavageSmash, 1, {}, {{0, 4}, {0, -4}, {0, 5.5}}, {{0}, {}, {}}},
    // Every swing starts where the player faces.
    {Type::SavageSmash, 6, {.NumProjectiles = 2, .ScaleMultiplier = 1.5}, {{0, 6}, {0, -6}, {6, 0}}, {{0, 0}, {}, {}}},
    // A photon sets off the way its object points, up when it is new, so it has to turn round.
    {Type::PhotonStrike, 1, {}, {{2, -10}, {14, 0}}, {{1.18}, {}}},
    {Type::PhotonStrike, 6, {.ProjectileSpacing = 1, .NumProjectiles = 2}, {{2, -10}}, {{1.18, 2.18}}},
    // The second comes back from the pool still pointing at the dummy, and goes straight there.
    {Type::PhotonStrike, 6, {.ProjectileSpacing = 1.5, .NumProjectiles = 2}, {{2, -10}}, {{1.18, 2.42}}},
    {Type::StormBlade, 1, {.Duration = 0.6, .AttackInterval = 0.2},
     {{0, 6}, {4.24, 4.24}, {4.24, -4.24}, {-6, 0}, {0, -6}}, {{0.44}, {0.44}, {0.64}, {0.84}, {1.64}}},
    {Type::StormBlade, 6, {.Duration = 0.6, .NumProjectiles = 2, .AngleBetweenProj = 4, .AttackInterval = 0.2},
     {{6, 0}}, {{1.04, 1.04}}},
};
// clang-format on

class PlayerSkill : public SkillFixture, public testing::WithParamInterface<Cast> {};
class Skills : public SkillFixture {};

TEST_P(PlayerSkill, HitsTheRightMonstersOnTimeAndAsHardAsItsLevelSays) {
    const Cast& cast = GetParam();
    for (const Vec2 place : cast.Dummies)
        AddDummy(place);
    Data::SkillData row = cast.Row;
    // These two work from the moment they are learned, while the other skills cast for the first
    // time after a full cooldown. The cast time below follows from that: now, or in five seconds.
    const bool beginsAtOnce = cast.Skill == Type::EletronicField || cast.Skill == Type::FrozenHeart;
    row.CoolTime = beginsAtOnce ? 0 : 5;
    for (int level = 1; level <= cast.Level; ++level) {
        // The levels share one row except for the multiplier, which runs from 2 at level 1 to 7 at
        // level 6. A skill that read the row of another level would therefore show it in its
        // damage.
        row.DamageMultiplier = 1.f + level;
        AddRow(cast.Skill, level, row);
    }
    const auto castTime = static_cast<float>(Clock::Time()) + row.CoolTime;
    Book().LoadSkill(cast.Skill, cast.Level);
    // The run stops 3.7 seconds after the cast. A second cast would come after five, so the hits
    // of a skill with a cooldown belong to one cast.
    RunSeconds(row.CoolTime + 3.7f);

    std::vector<std::vector<float>> hits(cast.Dummies.size());
    const float damage = Hero().Atk() * (1 + cast.Level);
    for (const Blow& blow : Blows) {
        hits[blow.Dummy].push_back(blow.Time - castTime);
        EXPECT_NEAR(blow.Damage, damage, 0.1);
    }
    // The lists are compared in order and length, so a hit too many fails just as a missing one
    // does.
    for (size_t i = 0; i < hits.size(); ++i)
        EXPECT_THAT(hits[i], testing::Pointwise(testing::FloatNear(cast.Slack), cast.Hits[i])) << "dummy " << i;
    // The book's own sum must agree with the blows counted one by one.
    EXPECT_NEAR(Book().TotalDamage(), damage * Blows.size(), 0.1);
}

INSTANTIATE_TEST_SUITE_P(Casts, PlayerSkill, testing::ValuesIn(CASTS));

TEST_F(Skills, AimedSkillsHoldTheirFireWithoutAMonster) {
    for (const Type type :
         {Type::EnergyBolt, Type::ArrowShot, Type::Shuriken, Type::PhotonStrike, Type::Meteor, Type::ChainLightning})
        Learn(type, 1, {.CoolTime = 1, .NumBounce = 2});
    // The cooldown of one second has passed, so the casts have come due and found nothing to aim
    // at.
    RunSeconds(1.1f);
    EXPECT_EQ(ShotsInFlight(), 0);
}

TEST_F(Skills, TheCooldownStaysThatOfTheFirstLevelAndNoShotOutlivesFiveSeconds) {
    AddRow(Type::IcicleArrow, 1, {.CoolTime = 2});
    AddRow(Type::IcicleArrow, 2, {.CoolTime = 0.1f});
    Book().LoadSkill(Type::IcicleArrow, 2);
    RunSeconds(6.5f);
    // Shots leave at 2, 4 and 6 seconds by the first level's cooldown. With the 0.1 of the second
    // level there would be dozens.
    EXPECT_EQ(ShotsInFlight(), 3);
    RunSeconds(0.7f);
    // At 7.2 seconds the shot fired at 2 has passed its five seconds, and the next is not due
    // before 8.
    EXPECT_EQ(ShotsInFlight(), 2);
}

TEST_F(Skills, ALearnedSwordCutsWhatRunsIntoThePlayer) {
    // Level 0 stands for a sword that is not learned yet, so touching the player does nothing. The
    // cooldown keeps a swing from hitting the dummies instead.
    Learn(Type::EgoSword, 0, {.CoolTime = 99, .DamageMultiplier = 1});
    AddDummy({1, 0});
    RunSeconds(0.2f);
    EXPECT_TRUE(Blows.empty());
    Book().LevelUpSkill(Type::EgoSword);
    AddDummy({-1, 0});
    RunSeconds(0.2f);
    ASSERT_EQ(Blows.size(), 1);
    // Only the second dummy is cut. The first has touched the player since before the sword was
    // learned, and it is the moment of contact that counts.
    EXPECT_EQ(Blows[0].Dummy, 1);
}

TEST_F(Skills, AMonsterThatLeftTheAuraThroughItsPoolIsNotHitInItsNextLife) {
    Learn(Type::EletronicField, 1, {.CoolTime = 99, .DamageMultiplier = 1});
    MonsterController& first = AddDummy({3, 0});
    RunSeconds(0.5f);
    Managers::Object().Despawn(&first);
    // The same monster must come back from the pool, now out of the aura's reach. The aura strikes
    // once a second, so a stale entry in its list would add blows in the two seconds that follow.
    ASSERT_EQ(&AddDummy({10, 0}), &first);
    RunSeconds(2);
    EXPECT_EQ(Blows.size(), 1);
}

TEST_F(Skills, AProjectileCutOffInFlightLeavesNothingToItsNextUse) {
    AddDummy({0, 8.5});
    Learn(Type::WindCutter, 1, {.CoolTime = 99, .DamageMultiplier = 1, .Duration = 2.5, .ProjSpeed = 8});
    Learn(Type::Meteor, 1, {.CoolTime = 99});
    // Skills stand in the list in the order they were learned, so the cutter is first and the
    // meteor second.
    SkillBase& cutter = *Book().SkillList()[0];
    cutter.GenerateProjectile(&Hero(), "WindCutter", Vec2(0), {0, 1});
    Book().SkillList()[1]->GenerateProjectile(&Hero(), "MeteorProjectile", {0, 30}, Vec2(0), {5, 0});
    RunSeconds(0.5f);
    ASSERT_TRUE(World::Current().FindNode("MeteorShadow"));
    const auto shots = Managers::Object().Projectiles.Copy();
    // The loop runs over a copy, because ending a projectile takes it out of the manager's set.
    for (ProjectileController* shot : shots)
        shot->DestroyProjectile();
    EXPECT_FALSE(World::Current().FindNode("MeteorShadow"));

    cutter.GenerateProjectile(&Hero(), "WindCutter", Vec2(0), {0, -1});
    RunSeconds(2.4f);
    // The first pointer is still good, since the cutter went back to its pool and was taken out
    // again. Thrown downwards it must hover at -9, with nothing left of the flight upwards, and
    // the dummy above keeps its single blow.
    EXPECT_NEAR(shots[0]->Position().y, -9, 0.1);
    EXPECT_EQ(Blows.size(), 1);
}

TEST_F(Skills, IceBladesAreSpacedForAsManyAsTheRowAsksForUpToSix) {
    // Eight blades asked for give a spacing of 360 / 8 = 45 degrees. Only six are shown, so the
    // ring ends at 225 and leaves a gap.
    SkillBase& heart = Learn(Type::FrozenHeart, 1, {.NumProjectiles = 8, .ProjRange = 4});
    std::vector<float> shown;
    for (const Node* blade : heart.GetNode().Require("Spinner").Require("Normal").Children())
        if (blade->IsActive())
            shown.push_back(blade->LocalRotation);
    EXPECT_THAT(shown, testing::ElementsAre(0, 45, 90, 135, 180, 225));
}

// Once its prey has gone a photon flies on at its last speed and keeps its last spin, which no longer turns its way.
// It forgets that prey for good: the pool may bring the same monster back elsewhere.
TEST_F(Skills, APhotonWhosePreyHasGoneFliesOnAsItWasAndEndsAfterThreeSeconds) {
    MonsterController& prey = AddDummy({5, -5});
    SkillBase& photon = Learn(Type::PhotonStrike, 1, {.CoolTime = 99});
    photon.GenerateProjectile(&Hero(), photon.SkillData.ModelLabel, Vec2(0), Vec2(1));
    // One frame lets the photon pick its prey before that is taken away.
    RunFrame();
    Managers::Object().Despawn(&prey);
    RunFrame();
    // The same monster now stands on the opposite side. A photon that still held on to it would
    // change its velocity.
    ASSERT_EQ(&AddDummy({-5, 5}), &prey);
    const Node& shot = Managers::Object().Projectiles.Copy().at(0)->GetNode();
    const Vec2 velocity = shot.Get<Body>()->Velocity;
    const float heading = shot.Rotation();
    RunSeconds(0.5f);
    const float turn = shot.Rotation() - heading;
    EXPECT_GT(std::abs(turn), 100.f);
    RunSeconds(0.5f);
    // The spin is steady, so two equal half seconds turn it twice as far as one.
    EXPECT_NEAR(shot.Rotation() - heading, 2 * turn, 1.f);
    EXPECT_EQ(shot.Get<Body>()->Velocity, velocity);

    // Together with the second already flown this makes 2.9 seconds, just short of the photon's
    // three. The next 0.2 take it past them.
    RunSeconds(1.9f);
    EXPECT_EQ(ShotsInFlight(), 1);
    RunSeconds(0.2f);
    EXPECT_EQ(ShotsInFlight(), 0);
}

// Only a flight that faces its way turns a shot, so one back from its pool may keep the turn its last flight gave it.
TEST_F(Skills, AShotFromItsPoolIsTurnedOnlyByAFlightThatFacesItsWay) {
    for (const auto& [type, key, rotation] :
         {std::tuple(Type::Shuriken, "ShurikenProjectile", 40.f), std::tuple(Type::WindCutter, "WindCutter", 40.f),
          std::tuple(Type::IcicleArrow, "IcicleArrowProjectile", -90.f)}) {
        SkillBase& skill = Learn(type, 1, {.CoolTime = 99});
        skill.GenerateProjectile(&Hero(), key, Vec2(0), {1, 0});
        ProjectileController& shot = *Managers::Object().Projectiles.Copy().at(0);
        shot.DestroyProjectile();
        // The 40 degrees stand for the turn left by an earlier flight. The shuriken and the wind
        // cutter keep it, while the arrow is turned to -90, which faces right.
        shot.GetNode().SetRotation(40);
        skill.GenerateProjectile(&Hero(), key, Vec2(0), {1, 0});
        ASSERT_EQ(Managers::Object().Projectiles.Copy().at(0), &shot);
        EXPECT_NEAR(shot.GetNode().Rotation(), rotation, 0.01) << key;
        // The shot is put back so that the next type finds its own projectile first in the set.
        shot.DestroyProjectile();
    }
}

// A bolt that glances off a monster changes its way but keeps the turn it was launched with.
TEST_F(Skills, ABounceTurnsTheWayOfABoltButNotTheBolt) {
    // The dummy's centre lies 0.6 above the bolt's path, so the bolt strikes it off centre.
    AddDummy({5, 0.6f});
    SkillBase& bolt =
        Learn(Type::EnergyBolt, 1, {.CoolTime = 99, .DamageMultiplier = 1, .NumBounce = 1, .BounceSpeed = 10});
    bolt.GenerateProjectile(&Hero(), "EnergyBoltProjectile", Vec2(0), {1, 0});
    ProjectileController& shot = *Managers::Object().Projectiles.Copy().at(0);
    RunSeconds(0.6f);
    ASSERT_EQ(Blows.size(), 1);
    // The bolt set out along a height of 0, so this shows that the bounce changed its way. The -90
    // is still the turn for a launch to the right.
    EXPECT_GT(shot.Position().y, 0.2f);
    EXPECT_NEAR(shot.GetNode().Rotation(), -90, 0.01);
}

TEST_F(Skills, AnActiveFieldIsPlacedAtOnceAndTheDashSwordHitsWithItsRow) {
    AddDummy({10, 5});
    AddDummy({-10, 0});
    // The skill is set up on a bare node with its row written by hand, without going through the
    // book.
    auto& cast = Node::Create("Cast").Add<SkillBase>(Type::ActiveIceField);
    cast.SkillData = {.DamageMultiplier = 4, .Duration = 0.2f, .ProjSpeed = 10, .ScaleMultiplier = 3};
    cast.GenerateProjectile(&Hero(), "PoisonFieldProjectile", {10, 0}, {0, 1}, {10, 0});
    // The field needs no flight to its target, so nothing counts as in flight even before the
    // first frame.
    EXPECT_EQ(ShotsInFlight(), 0);
    Effect::Play("EgoSword_Final", {-9, 0})->Get<ActiveDash>()->SetInfo(cast);
    RunSeconds(1.5f);
    // The dummies stand about twenty units apart, so the field reaches only the one on the right
    // and the sword only the one on the left. Each gives one blow of four times the attack.
    ASSERT_EQ(Blows.size(), 2);
    for (const Blow& blow : Blows)
        EXPECT_NEAR(blow.Damage, 4 * Hero().Atk(), 0.1);
    // The field's 0.2 seconds are long over by now, and its effect must have gone with it.
    EXPECT_FALSE(World::Current().FindNode("IceFieldEffect"));
}

} // namespace
