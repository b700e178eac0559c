/*
 * Plays the attack patterns of bosses and ranged monsters against the player and compares wounds,
 * shot headings and turn ends with the times expected. StartTurn gives a boss one pattern, sets
 * the zero of the clock and has the pattern's callback note when the turn ends. Watch then runs
 * the frames and gathers wounds and headings, which add up over all the Watch calls of a test. A
 * table drives the patterns with a fixed target, while the tests after it move the player, kill
 * the monster or take it from its pool again.
 */
#include "battle/Map.h"
#include "battle/patterns/SkillRange.h"
#include "battle/projectiles/ProjectileController.h"
#include "battle/skills/SequenceSkill.h"
#include "battle/skills/SkillFixture.h"
#include "engine/core/Clock.h"

namespace {

using Type = Define::SkillType;
using testing::FloatNear;
using testing::Pointwise;

class EnemySkills : public SkillFixture {
protected:
    // Gives the boss the pattern and starts one turn of it.
    void StartTurn(MonsterController& boss, Type type, const Data::SkillData& row) {
        RunFrame();
        // The row is written as level 2, and the id passed next is the type's value plus 1. Level
        // 1 has the bare value as its id, as the tests with a list of skills use it.
        AddRow(type, 2, row);
        boss.Skills->AddSkill(type, static_cast<int>(type) + 1);
        // The zero is set just before the cast, so times count from the turn and not from the
        // setup.
        _start = Clock::Time();
        boss.Skills->SequenceSkills().back()->DoSkill([this] { TurnEnds.push_back(Now()); });
    }

    // Runs on, noting each hit on the player and the heading of each new shot.
    void Watch(float seconds) {
        for (const float end = Now() + seconds; Now() < end;) {
            // The player is healed before each frame, so the health missing afterwards is that
            // frame's damage alone and does not add up to a death. Two hits in one frame make one
            // wound.
            Hero().SetHp(Hero().MaxHp());
            RunFrame();
            if (Hero().Hp() < Hero().MaxHp())
                Wounds.push_back({0, Now(), Hero().MaxHp() - Hero().Hp()});
            // A shot is new if it was not in flight a frame ago, so one that comes back from the
            // pool later is noted again. Rotation 0 points up, which is a heading of 90. The 720
            // keeps the remainder positive, and the 0.01 keeps a tiny error from turning 0 into
            // 359.99: a rotation of -90 gives 720.01 and so 0.01.
            const auto shots = Managers::Object().Projectiles.Copy();
            for (const ProjectileController* shot : shots)
                if (std::find(_seen.begin(), _seen.end(), shot) == _seen.end())
                    Headings.push_back(std::fmod(shot->GetNode().Rotation() + 90 + 720.01f, 360.f));
            _seen = shots;
        }
    }

    // Times are compared pair by pair, so a missing or an extra wound fails as well.
    void ExpectWounds(const std::vector<float>& times, float damage) {
        std::vector<float> actual;
        for (const Blow& wound : Wounds) {
            actual.push_back(wound.Time);
            EXPECT_NEAR(wound.Damage, damage, 0.01);
        }
        EXPECT_THAT(actual, Pointwise(FloatNear(0.08f), times));
    }

    float Now() const { return static_cast<float>(Clock::Time() - _start); }

    std::vector<Blow> Wounds;
    std::vector<float> Headings;
    std::vector<float> TurnEnds;

private:
    // Tests that do not call StartTurn count their times from the making of the fixture.
    double _start = Clock::Time();
    std::vector<ProjectileController*> _seen;
};

// One turn of a boss that stands eight units above the player and rests for a second. A shot touches from one away.
struct Turn {
    Type Pattern;
    Data::SkillData Row;
    std::vector<float> Headings;
    // For the combo shot the two shots wait 1.5 seconds and then have 3 and 11 units to go until
    // they touch. Hits at 1.8 and 2.6 therefore mean ten units a second.
    std::vector<float> Wounds;
    // This includes the second of rest but not the flight of the shots, which may strike after the
    // turn is over.
    float Seconds;
};

// GoogleTest finds this by the type's namespace and uses it to print a parameter. The number of
// wounds tells the two basic attacks apart, the one that reaches and the one that falls short.
void PrintTo(const Turn& turn, std::ostream* out) {
    *out << EnumName(turn.Pattern) << turn.Wounds.size();
}

// clang-format off
const Turn TURNS[] = {
    {Type::BasicAttack, {.ProjRange = 7.5}, {}, {1.5}, 3.2},
    {Type::BasicAttack, {.ProjRange = 7.3}, {}, {}, 3.2},
    {Type::Charging, {}, {}, {}, 1},
    {Type::CircleShot, {.NumProjectiles = 4}, {90, 180, 270, 0}, {0.6}, 1},
    // The shots wait 4 above and 4 below the boss, so 12 and 4 from the player.
    {Type::ComboShot, {.Duration = 1.5, .NumProjectiles = 2, .ProjRange = 4}, {90, 270}, {1.8, 2.6}, 1},
    {Type::ConeShot, {}, {240, 246.67, 253.33, 260, 266.67, 273.33, 280, 286.67, 293.33, 300}, {1.12, 1.22}, 2},
    {Type::SpinShot, {.NumProjectiles = 3, .RoatateSpeed = 90}, {0, 90, 180, 270}, {0.78}, 1.08},
};
// clang-format on

class BossTurn : public EnemySkills, public testing::WithParamInterface<Turn> {};

TEST_P(BossTurn, FiresHurtsAndEndsOnTime) {
    const Turn& turn = GetParam();
    Data::SkillData row = turn.Row;
    row.DamageMultiplier = 2;
    row.AttackInterval = 1;
    StartTurn(AddBoss({0, 8}), turn.Pattern, row);
    Watch(4);
    EXPECT_THAT(Headings, Pointwise(FloatNear(0.1f), turn.Headings));
    // An enemy's damage is its attack times one plus the multiplier, so a multiplier of 2 gives
    // three times the attack.
    ExpectWounds(turn.Wounds, 3 * ENEMY_ATK);
    EXPECT_THAT(TurnEnds, Pointwise(FloatNear(0.08f), {turn.Seconds}));
    EXPECT_FALSE(World::Current().FindNode("SkillRange"));
}

INSTANTIATE_TEST_SUITE_P(Turns, BossTurn, testing::ValuesIn(TURNS));

TEST_F(EnemySkills, ADashFollowsThePlayerOnlyWhileItAims) {
    MonsterController& boss = AddBoss({0, 8});
    // The times add up to 2.5 seconds: one of aiming, half a second for ten units at speed 20, and
    // one of rest.
    StartTurn(boss, Type::Dash, {.Duration = 1, .AttackInterval = 1, .MaxCoverage = 2, .ProjSpeed = 20});
    Watch(0.5f);
    Hero().SetPosition({8, 8});
    Watch(0.4f);
    const SkillRange& marker = *World::Current().FindComponent<SkillRange>();
    // The player now stands eight units to the right, and the coverage of 2 is added beyond, which
    // makes 10. A rotation of -90 points right.
    EXPECT_NEAR(marker.LineLength(), 10, 0.01);
    EXPECT_NEAR(marker.GetNode().Rotation(), -90, 0.1);
    EXPECT_NEAR(marker.GetNode().WorldScale().y, 1, 0.001);
    Watch(0.15f);
    // The aiming ended at one second, so this move comes too late to turn the dash, which still
    // ends near (10, 8).
    Hero().SetPosition({0, -8});
    Watch(2);
    EXPECT_LT(Distance(boss.Position(), {10, 8}), 0.31);
    EXPECT_THAT(TurnEnds, Pointwise(FloatNear(0.08f), {2.5f}));
    EXPECT_TRUE(Wounds.empty());
}

TEST_F(EnemySkills, ADashAtAPointBeyondTheWallEnds) {
    const float wall = Game().CurrentMap->Walkable().Max.x;
    Hero().SetPosition({wall - 4, 0});
    // The player is 6 units away and the coverage adds 14, so the dash aims 20 units ahead, ten
    // beyond the wall. It can't get there and must still end its turn.
    StartTurn(AddBoss({wall - 10, 0}), Type::Dash, {.MaxCoverage = 14, .ProjSpeed = 20});
    RunSeconds(0.1f);
    Hero().SetPosition(Vec2(0));
    Watch(2);
    EXPECT_EQ(TurnEnds.size(), 1);
}

TEST_F(EnemySkills, APursuitLastsThreeSecondsAtTheRowsSpeedAndTakesNoRest) {
    MonsterController& boss = AddBoss({0, 15});
    StartTurn(boss, Type::Move, {.AttackInterval = 9, .MinCoverage = 1, .MaxCoverage = 3, .ProjSpeed = 3});
    Watch(3.5f);
    // Three seconds at speed 3 are nine units, from 15 down to 6. The interval of 9 seconds would
    // show in the turn's end if the pursuit rested.
    EXPECT_NEAR(boss.Position().y, 6, 0.1);
    EXPECT_THAT(TurnEnds, Pointwise(FloatNear(0.05f), {3.f}));
}

TEST_F(EnemySkills, ABossCyclesMarksOnlyItsSmashAndStopsAtItsDeath) {
    AddRow(Type::Charging, 1, {.AttackInterval = 2});
    AddRow(Type::CircleShot, 1, {.AttackInterval = 1});
    AddRow(Type::BasicAttack, 1, {.ProjRange = 20});
    const auto id = [](Type type) { return static_cast<int>(type); };
    MonsterController& boss = AddBoss({0, 8}, {id(Type::Charging), id(Type::CircleShot), id(Type::BasicAttack)});
    // The charge lasts two seconds, so nothing may have been marked or fired yet.
    Watch(1.6f);
    EXPECT_FALSE(World::Current().FindNode("CircleShotWarning"));
    EXPECT_TRUE(Headings.empty());
    // The cycle takes 5.2 seconds, so this ends within the second smash's warning.
    Watch(7.4f);
    // The cycle is 2 seconds of charge, 1 of circle shot and 2.2 of smash. In nine seconds the
    // circle shot comes round twice, with one shot each time.
    EXPECT_EQ(Headings.size(), 2);
    EXPECT_TRUE(World::Current().FindNode("SkillRange"));

    boss.OnDead();
    // The second smash is due at about 9.75 seconds, and the boss dies at nine. Its marker must go
    // at once, and the only wound left is that of the first smash.
    EXPECT_FALSE(World::Current().FindNode("SkillRange"));
    Watch(6);
    EXPECT_EQ(Headings.size(), 2);
    ExpectWounds({4.55f}, ENEMY_ATK);
}

TEST_F(EnemySkills, TheBulletsOfADeadBossFlyOnAndHurtAsHardAsBefore) {
    Data::SkillData row{.NumProjectiles = 4};
    row.DamageMultiplier = 2;
    row.AttackInterval = 1;
    // The handle becomes empty when the boss is gone, so the shots have to carry their damage with
    // them instead of asking the boss for it at the hit.
    const Handle<MonsterController> boss = &AddBoss({0, 8});
    StartTurn(*boss, Type::CircleShot, row);
    RunFrame();
    boss->OnDead();
    Watch(1);
    EXPECT_FALSE(boss);
    ExpectWounds({0.6f}, 3 * ENEMY_ATK);
}

TEST_F(EnemySkills, ARangedMonsterFiresOnlyInRangeAndIceBladesStopItsShots) {
    AddRow(Type::MonsterSkill_01, 1, {.CoolTime = 1, .DamageMultiplier = 1, .ProjRange = 6});
    MonsterController& monster = AddMonster({0, 7}, {static_cast<int>(Type::MonsterSkill_01)});
    Watch(1);
    EXPECT_EQ(monster.CreatureState(), Define::CreatureState::Moving);
    monster.SetPosition({0, 6});
    Watch(1.8f);
    EXPECT_EQ(monster.CreatureState(), Define::CreatureState::Skill);

    Learn(Type::FrozenHeart, 1, {.Duration = 99, .ProjRange = 3});
    Watch(2);
    // Two shots hit before the blades are learned, and the two fired afterwards are stopped on
    // their way.
    EXPECT_EQ(Headings.size(), 4);
    ExpectWounds({1.53f, 2.55f}, 2 * ENEMY_ATK);
}

// Its shots outlast its death until it has shrunk away, but they do not bring it back: struck then, it dies once.
TEST_F(EnemySkills, ARangedMonsterThatIsDyingStaysDeadAndCountsOnce) {
    AddRow(Type::MonsterSkill_01, 1, {.CoolTime = 1, .ProjRange = 6});
    MonsterController& monster = AddMonster({0, 9}, {static_cast<int>(Type::MonsterSkill_01)});
    // The multiplier is large enough for one blow to kill, so the two later blows strike a monster
    // that is already dying.
    SkillBase& blow = Learn(Type::EnergyBolt, 1, {.CoolTime = 99, .DamageMultiplier = 1e6});
    monster.OnDamaged(&Hero(), &blow);
    Watch(0.12f);
    ASSERT_TRUE(monster.IsDead());
    monster.OnDamaged(&Hero(), &blow);
    Watch(0.05f);
    EXPECT_TRUE(monster.IsDead());
    monster.OnDamaged(&Hero(), &blow);
    Watch(0.3f);
    EXPECT_EQ(Hero().KillCount(), 1);
}

TEST_F(EnemySkills, AReusedMonsterKeepsOneSkillAndFiresOnlyIfItsNewRowSaysSo) {
    AddRow(Type::MonsterSkill_01, 1, {.CoolTime = 1, .ProjRange = 6});
    const std::vector<int> ranged{static_cast<int>(Type::MonsterSkill_01)};
    MonsterController& monster = AddMonster({0, 5}, ranged);
    const size_t components = monster.GetNode().Components().size();
    Managers::Object().Despawn(&monster);
    // The pool must hand back the very same monster, or the test would say nothing about reuse.
    ASSERT_EQ(&AddMonster({0, 5}), &monster);
    Watch(0.5f);
    EXPECT_TRUE(Headings.empty());

    Managers::Object().Despawn(&monster);
    AddMonster({0, 5}, ranged);
    Watch(0.5f);
    EXPECT_EQ(Headings.size(), 1);
    // A second life with a skill may not add another component, or a monster would gain one with
    // each reuse.
    EXPECT_EQ(monster.GetNode().Components().size(), components);
}

} // namespace
