/*
 * Plays short fights in an otherwise empty arena and checks what they did to health, positions,
 * counts and drops. A test usually changes the shared tables, the wave or the character first,
 * then calls Enter, which loads the map and puts the player at the origin, and afterwards places
 * its monsters with SpawnAt. RunSeconds lets the game act between the checks. Many limits are
 * pinned from both sides, by a wait or a distance just short of the limit and another just past
 * it.
 */
#include "battle/ArenaFixture.h"
#include "battle/CameraController.h"
#include "battle/RunOutcome.h"
#include "battle/creatures/CreatureSprite.h"
#include "battle/drops/Drops.h"
#include "battle/drops/GridController.h"
#include "battle/skills/SkillBook.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Creatures : ArenaFixture {};

TEST_F(Creatures, MonstersTakeTheirStrengthFromStageAndWaveAndChase) {
    Game().CurrentStage.StageLevel = 3;
    Wave().HpIncreaseRate = 0.5f;
    Tables().CreatureDic[MONSTER].MoveSpeed = Tables().CreatureDic[BOSS].MoveSpeed = 4;
    Enter();
    MonsterController& monster = *Objects().Spawn<MonsterController>(Vec2(0), MONSTER);
    // The fixture copied the monster's row for the boss, so the two start from the same numbers
    // and the different health below comes from how each type works it out.
    const BossController& boss = SpawnAt<BossController>({0, 40}, BOSS);
    EXPECT_FLOAT_EQ(monster.MaxHp(), 260);
    EXPECT_FLOAT_EQ(boss.MaxHp(), 195);
    EXPECT_FLOAT_EQ(monster.Atk(), 8);

    // The monster was spawned at the origin, where the player stands, yet it appears 20 to 25
    // units away. That is why SpawnAt sets the position after spawning.
    const float distance = Length(monster.Position());
    EXPECT_NEAR(distance, 22.5f, 2.5f);
    RunSeconds(1);
    EXPECT_NEAR(Length(monster.Position()), distance - 4, 0.1f);
    EXPECT_EQ(boss.Position(), Vec2(0, 40));
}

TEST_F(Creatures, AMonsterJammedOutOfSightMovesOnOnceTheWayIsFree) {
    // Only the plain monster gets a speed. The boss's row was copied in the fixture's constructor,
    // while the speed was still 0, so the obstacle stays where it is put.
    Tables().CreatureDic[MONSTER].MoveSpeed = 4;
    Enter();
    BossController& obstacle = SpawnAt<BossController>({30, 0}, BOSS);
    const MonsterController& monster = SpawnAt({33, 0});
    RunSeconds(3);
    // Unhindered, it would cover 12 units in these 3 seconds; it must not have passed 32. Below
    // 29, later on, it is beyond the place where the obstacle stood.
    EXPECT_GT(monster.Position().x, 32);
    obstacle.OnDead();
    RunSeconds(2);
    EXPECT_LT(monster.Position().x, 29);
}

TEST_F(Creatures, ContactHurtsTenTimesASecondAndNeverHeals) {
    Enter();
    Player().Stats().DamageReduction = 0.5f;
    MonsterController& monster = SpawnAt({1.29f, 0});
    RunSeconds(0.37f);
    // Four hits fit into 0.37 seconds because the first lands on contact and the others follow
    // about 0.1 seconds apart. The reduction of 0.5 halves each.
    EXPECT_FLOAT_EQ(Player().MaxHp() - Player().Hp(), 4 * monster.Atk() * 0.5f);

    const float hp = Player().Hp();
    monster.SetPosition({10, 0});
    RunSeconds(1);
    // A reduction above 1 turns the damage negative: 1 - 1.5 = -0.5 of the attack. The player is
    // already hurt, so a heal would show. The second before this, with the monster 10 units off,
    // lets the contact end.
    Player().Stats().DamageReduction = 1.5f;
    Player().OnDamaged(&monster);
    EXPECT_EQ(Player().Hp(), hp);

    Player().Stats().DamageReduction = 0;
    Player().OnDamaged(&monster, &SkillOf(2));
    // The skill's multiplier comes on top of the plain blow: 1 + 2 = 3 times the attack.
    EXPECT_FLOAT_EQ(Player().Hp(), hp - 3 * monster.Atk());
}

TEST_F(Creatures, ADashBreaksContactForItsSecondAndNoLonger) {
    Enter();
    MonsterController& monster = SpawnAt({1.29f, 0});
    RunSeconds(0.15f);
    Player().StartSelfInvincibility();
    // Health is read 0.19 seconds after contact began, before a third hit would be due at about
    // 0.2.
    RunSeconds(0.04f);
    const float hp = Player().Hp();
    ASSERT_LT(hp, Player().MaxHp());
    monster.SetPosition({1, 0});
    RunSeconds(0.9f);
    // 0.94 seconds into the dash nothing more is lost, although the monster has moved and still
    // touches the player. The next wait ends at 1.14 seconds, when the hits must have resumed.
    EXPECT_EQ(Player().Hp(), hp);
    RunSeconds(0.2f);
    EXPECT_LT(Player().Hp(), hp);
}

TEST_F(Creatures, HitsTallyCritAndPushOnlyPlainMonstersOnceInAWhile) {
    Enter();
    MonsterController& monster = SpawnAt({5, 0});
    EliteController& elite = SpawnAt<EliteController>({-5, 0}, ELITE);
    SkillBase& skill = SkillOf(0.1f);
    monster.OnDamaged(&Player(), &skill, 999);
    RunSeconds(0.3f);
    Player().Stats().CriRate = 1;
    monster.OnDamaged(&Player(), &skill);
    // A monster takes its damage from the attacker's attack and the skill, so the 999 passed above
    // has no effect. The plain hit gives 0.1 and the critical one 0.1 * 1.5, together 0.25 of the
    // attack.
    EXPECT_FLOAT_EQ(skill.TotalDamage, Player().Atk() * 0.25f);
    EXPECT_FLOAT_EQ(monster.Hp(), monster.MaxHp() - skill.TotalDamage);

    elite.OnDamaged(&Player(), &skill);
    RunSeconds(0.45f);
    // Its row has no speed, so the distance comes from pushes alone. Two hits 0.3 seconds apart
    // moved it 2 units and not 4; the third, 0.75 seconds after the first, pushes it 2 further.
    EXPECT_NEAR(monster.Position().x, 7, 0.21f);
    EXPECT_EQ(elite.Position().x, -5);
    monster.OnDamaged(&Player(), &skill);
    RunSeconds(0.3f);
    EXPECT_NEAR(monster.Position().x, 9, 0.41f);
}

TEST_F(Creatures, AMonsterDiesCountsAndDropsOnceAndComesBackFresh) {
    Wave().nonDropRate = 0;
    Wave().SmallGemDropRate = 1;
    // The long cooldown belongs to a skill that exists to be counted: the list must still hold one
    // entry after the monster has been used again.
    Tables().SkillDic[20001] = {.DataId = 20001, .CoolTime = 100};
    Tables().CreatureDic[MONSTER].SkillTypeList = {20001};
    Enter();
    MonsterController& monster = SpawnAt({15, 0});
    const size_t components = monster.GetNode().Components().size();
    SkillBase& skill = SkillOf(100);
    // The seventh hit, in frame 6, kills. The remaining frames go on striking and bombing the
    // dying monster, which must not add a second kill or a second gem.
    for (int frame = 0; frame < 30; ++frame) {
        monster.OnDamaged(&Player(), &skill);
        EXPECT_EQ(monster.IsDead(), frame >= 6);
        if (monster.IsDead())
            Objects().KillAllMonsters();
        RunFrame();
    }
    EXPECT_EQ(Player().KillCount(), 1);
    EXPECT_EQ(Game().TotalMonsterKillCount, 1);
    EXPECT_EQ(Objects().Gems.Count(), 1u);
    EXPECT_EQ(Objects().Monsters.Count(), 0u);

    const size_t bodies = World::Get<PhysicsWorld>().BodiesCreated();
    // Spawning happens inside this assertion, which also proves that the same object came back.
    // The body count has to be read before it, and the component count before the death.
    ASSERT_EQ(&SpawnAt({1.29f, 0}), &monster);
    RunSeconds(0.5f);
    EXPECT_FALSE(monster.IsDead());
    EXPECT_LT(Player().Hp(), Player().MaxHp());
    EXPECT_EQ(monster.GetNode().LocalScale, Vec2(1));
    EXPECT_EQ(monster.Skills->SkillList().size(), 1u);
    EXPECT_EQ(monster.GetNode().Components().size(), components);
    EXPECT_EQ(World::Get<PhysicsWorld>().BodiesCreated(), bodies);
}

TEST_F(Creatures, EitherEndOfADrawCanComeUp) {
    Wave().nonDropRate = 1;
    Wave().SmallGemDropRate = 1;
    Enter();
    MonsterController& monster = SpawnAt({5, 0});
    SkillBase& skill = SkillOf(0.1f);
    // A draw equal to the rate is critical, so a rate of 1 always is and a rate of 0 still can be.
    for (const auto& [seed, rate] : {std::pair(FIRST_DRAW_ONE, 1.f), std::pair(FIRST_DRAW_ZERO, 0.f)}) {
        Player().Stats().CriRate = rate;
        // Seeding again before each hit makes its draw the first one after the seed, which is the
        // draw the two constants are chosen for.
        Random::Seed(seed);
        monster.OnDamaged(&Player(), &skill);
    }
    EXPECT_FLOAT_EQ(skill.TotalDamage, 2 * Player().Atk() * 0.1f * Player().Stats().CriDamage);

    // A draw of exactly 1 against a nonDropRate of 1 must still leave a gem.
    Random::Seed(FIRST_DRAW_ONE);
    monster.OnDead();
    EXPECT_EQ(Objects().Gems.Count(), 1u);
}

TEST_F(Creatures, NumbersReuseTheirPoolEvenInAStormOfHits) {
    Enter();
    const auto storm = [](int hits) {
        for (int i = 0; i < hits; ++i)
            Objects().ShowDamageFont(Vec2(0), 1, 0, false);
        RunSeconds(0.6f);
        EXPECT_EQ(World::Current().FindNode("DamageFont"), nullptr);
        return World::Current().NodesCreated();
    };
    const size_t nodes = storm(500);
    // Four times as many hits create no further nodes, so the number shown at one time must be
    // capped at 500 or fewer; reuse alone would not be enough.
    EXPECT_EQ(storm(2000), nodes);
}

TEST_F(Creatures, ElitesAndBossesSurviveABombAndPayMore) {
    using enum Define::DropItemType;
    for (const auto type : {Potion, Magnet, DropBox, Item})
        Tables().DropItemDataDic[static_cast<int>(type)].DropItemType = type;
    Wave().EliteDropItemId = {0, 1, 2, 4, 99};
    Enter();
    EliteController& elite = SpawnAt<EliteController>({15, 0}, ELITE);
    BossController& boss = SpawnAt<BossController>({-15, 0}, BOSS);
    SpawnAt({0, 15});
    Objects().KillAllMonsters();
    // The bomb took the plain monster only. The elite and the boss, killed by hand below, bring 3
    // more kills between them.
    EXPECT_EQ(Player().KillCount(), 1);

    elite.OnDead();
    boss.OnDead();
    EXPECT_EQ(Player().KillCount(), 4);
    EXPECT_EQ(Player().Stats().SkillRefreshCount, 2);
    EXPECT_EQ(Game().TotalEliteKillCount, 1);
    EXPECT_EQ(Game().TotalBossKillCount, 1);
    std::vector<Define::ObjectType> drops;
    // The area lies around the elite's place, so what the boss leaves at -15 is out of it. Souls
    // are filtered out because the check is about the wave's list.
    for (const DropItemController* drop : Game().CurrentMap->Grid->GatherObjects({15, 0}, 3))
        if (drop->ObjectType != Define::ObjectType::Soul)
            drops.push_back(drop->ObjectType);
    EXPECT_THAT(drops, testing::UnorderedElementsAre(Define::ObjectType::Potion, Define::ObjectType::DropBox));
}

// A resumed run has its counts from the save, which may hold any number.
TEST_F(Creatures, ARunResumedWithItsCountsAtTheTopKeepsThemThere) {
    Enter();
    // One more on top of INT32_MAX would overflow a signed integer, which is undefined in C++, so
    // the additions have to stop at the limit.
    Player().Stats().KillCount = Player().Stats().SkillRefreshCount = INT32_MAX;
    SpawnAt<EliteController>({15, 0}, ELITE).OnDead();
    SpawnAt<BossController>({-15, 0}, BOSS).OnDead();
    EXPECT_EQ(Player().KillCount(), INT32_MAX);
    EXPECT_EQ(Player().Stats().SkillRefreshCount, INT32_MAX);
}

TEST_F(Creatures, TheDropsAreFoundOverAnyArea) {
    Enter();
    SpawnDrop({.DataId = Define::ID_POTION + 1}, {0, -3});
    // A position like this does not fit an integer cell index, and converting it unchecked would
    // be undefined. The grid must still store the drop and find it again.
    SpawnDrop({.DataId = Define::ID_POTION + 1}, {-1e30f, 1e30f});
    const GridController& grid = *Game().CurrentMap->Grid;
    EXPECT_EQ(grid.GatherObjects({0, 0}, 4).size(), 1u);
    // A damaged camera sees that far, or sees nothing that is a number.
    EXPECT_EQ(grid.GatherObjects({0, 0}, 1e31f).size(), 2u);
    EXPECT_THAT(grid.GatherObjects(Vec2(std::nanf("")), 1), IsEmpty());
}

TEST_F(Creatures, TargetQueriesPadAndCountTheDyingUntilTheyAreGone) {
    Enter();
    Node::Create("Camera").Add<CameraController>();
    // With no monster at all there is nothing to repeat, so the answer is empty and not padded.
    EXPECT_THAT(Objects().GetNearestMonsters(3), IsEmpty());
    MonsterController* far = &SpawnAt({30, 0});
    MonsterController* near = &SpawnAt({0, 5});
    MonsterController* tied = &SpawnAt({-5, 0});
    MonsterController* dying = &SpawnAt({3, 0});
    dying->OnDead();
    EXPECT_THAT(Objects().GetNearestMonsters(2), ElementsAre(dying, near));
    // Four monsters for five places: the last one is repeated. The two at distance 5 keep the
    // order in which they were spawned.
    EXPECT_THAT(Objects().GetNearestMonsters(5), ElementsAre(dying, near, tied, far, far));
    // The second argument is a distance that a target must exceed: those at exactly 5 are left
    // out, and the far one fills both places.
    EXPECT_THAT(Objects().GetNearestMonsters(2, 5), ElementsAre(far, far));
    EXPECT_THAT(Objects().GetMonsters(4), testing::UnorderedElementsAre(far, near, tied, dying));
    EXPECT_THAT(Objects().GetMonsterWithinCamera(3), testing::UnorderedElementsAre(near, tied, dying));
    // An angle of 240 reaches 120 degrees to either side. The monster at 90 degrees is in, the one
    // straight behind is out and the far one is beyond 6. The dying one, dead ahead at 3, is not
    // counted here, unlike in the queries above.
    EXPECT_THAT(Objects().GetFindMonstersInFanShape({0, 0}, {1, 0}, 6, 240), ElementsAre(near));

    // Struck while it shrinks, it neither bleeds nor dies again.
    const float hp = dying->Hp();
    SkillBase& skill = SkillOf(1);
    dying->OnDamaged(&Player(), &skill);
    EXPECT_EQ(dying->Hp(), hp);
    EXPECT_EQ(skill.TotalDamage, 0);
    EXPECT_EQ(World::Current().FindNode("DamageFont"), nullptr);
    EXPECT_EQ(World::Current().FindNode("CriticalDamageFont"), nullptr);
    EXPECT_EQ(Player().KillCount(), 1);
    RunSeconds(0.3f);
    EXPECT_THAT(Objects().GetNearestMonsters(5), ElementsAre(near, tied, far, far, far));
    EXPECT_EQ(Player().KillCount(), 1);
}

TEST_F(Creatures, ExperienceGainsSeveralLevelsAtOnceUpToTheCap) {
    Enter();
    int levelUps = 0;
    Player().OnPlayerLevelUp.Subscribe(nullptr, [&] { ++levelUps; });
    Player().SetExp(99);
    EXPECT_EQ(Player().Level(), 1);
    Player().SetExp(200);
    EXPECT_EQ(Player().Level(), 3);
    Player().SetExp(250);
    // The cap is level 3, reached at 200, and its bar still fills: 250 is halfway from 200 to 300.
    EXPECT_FLOAT_EQ(Player().ExpRatio(), 0.5f);
    Player().SetExp(9999);
    EXPECT_EQ(Player().Level(), 3);
    // The jump from level 1 to 3 raises the event once, not once for each level.
    EXPECT_EQ(levelUps, 1);
}

TEST_F(Creatures, RatesActSquaredAndEachResurrectionSavesOnce) {
    Enter();
    const float attack = Player().Atk();
    int deaths = 0;
    Player().OnPlayerDead.Subscribe(nullptr, [&] { ++deaths; });
    Data::SupportSkillData revival{.SupportSkillType = Define::SupportSkillType::Passive,
                                   .SupportSkillName = Define::SupportSkillName::Resurrection,
                                   .AtkRate = 0.1f};
    Player().Skills->AddSupportSkill(revival);
    Player().Skills->AddSupportSkill(revival);
    // Two resurrections absorb two deadly hits and refill the health; the third hit kills. The
    // pause lets each one take effect before the next blow.
    for (const int expected : {0, 0, 1}) {
        Player().OnDamaged(nullptr, nullptr, 1e7f);
        RunSeconds(0.2f);
        EXPECT_EQ(deaths, expected);
        EXPECT_EQ(Player().Hp() == Player().MaxHp(), expected == 0);
    }
    // The two rates are summed before squaring: (1 + 0.1 + 0.1)² = 1.44. Applied one after the
    // other, they would give 1.1⁴ = 1.4641.
    EXPECT_FLOAT_EQ(Player().Atk(), attack * 1.44f);
}

TEST_F(Creatures, ThePlayerWalksRollsAndStaysInsideTheWalls) {
    Enter();
    Game().SetMoveDir({1, 0});
    RunSeconds(1);
    EXPECT_NEAR(Player().Position().x, 4, 0.01f);
    Game().SetMoveDir({0, 0});
    // A roll covers 5 units whatever the length of its direction. The second, after 9.9 seconds,
    // is refused and the third, after 10.1, succeeds, so the cooldown is about 10 seconds.
    for (const auto& [wait, expectedY] : {std::pair(9.9f, 5.f), std::pair(0.2f, 5.f), std::pair(1.f, 10.f)}) {
        Player().Roll({0, 3});
        RunSeconds(wait);
        EXPECT_NEAR(Player().Position().y, expectedY, 0.01f);
    }
    RunSeconds(10);
    Player().SetPosition({50, 0});
    Player().Roll({1, 0});
    RunSeconds(1);
    // The whole roll would end at 55; the wall stops it.
    EXPECT_NEAR(Player().Position().x, 51.4f, 0.05f);
}

TEST_F(Creatures, ARunStartsWithTheSupportsThatGearLevelAndStarsHaveEarned) {
    for (int id = 1; id <= 9; ++id)
        Tables().SupportSkillDic[id].DataId = id;
    Data::EquipmentData& weapon = Tables().EquipDataDic[Define::WEAPON_DEFAULT_ID];
    weapon.EquipmentGrade = Define::EquipmentGrade::Epic2;
    std::tie(weapon.UncommonGradeSkill, weapon.RareGradeSkill, weapon.EpicGradeSkill, weapon.LegendaryGradeSkill) =
        std::tuple(1, 2, 3, 4);
    Character& character = *Game().CurrentCharacter();
    character.Level = 41;
    character.LevelSupportSkill = {5, 6, 7};
    character.Star = 1;
    character.EvolutionSupportSkill = {8, 9};
    Enter();
    std::vector<int> ids;
    for (const auto& support : Player().Skills->SupportSkills)
        ids.push_back(support.DataId);
    // Each source stops short of its last entry: Epic2 does not reach skill 4, level 41 does not
    // reach 7 and one star does not reach 9. The order is gear, level, stars.
    EXPECT_THAT(ids, ElementsAre(1, 2, 3, 5, 6, 8));
}

TEST_F(Creatures, AMythicItemGivesTheSupportsOfEveryGrade) {
    for (int id = 1; id <= 5; ++id)
        Tables().SupportSkillDic[id].DataId = id;
    Data::EquipmentData& weapon = Tables().EquipDataDic[Define::WEAPON_DEFAULT_ID];
    weapon.EquipmentGrade = Define::EquipmentGrade::Mythic2;
    std::tie(weapon.UncommonGradeSkill, weapon.RareGradeSkill, weapon.EpicGradeSkill, weapon.LegendaryGradeSkill,
             weapon.MythicGradeSkill) = std::tuple(1, 2, 3, 4, 5);
    Enter();
    std::vector<int> ids;
    for (const auto& support : Player().Skills->SupportSkills)
        ids.push_back(support.DataId);
    EXPECT_THAT(ids, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(Creatures, TheDuskHurtsFromWhenTheBodyLeavesTheRingUntilAnyOfItIsBack) {
    Enter();
    const auto lost = [] { return 1 - Player().Hp() / Player().MaxHp(); };
    // Places the player's centre the given number of body radii beyond the ring: below 1 part of
    // the body is still inside, above 1 none is.
    const auto standBeyondTheEdge = [](float bodies) {
        const float edge = Game().CurrentMap->SafeRadius();
        Player().SetPosition({0, edge + bodies * Player().ColliderRadius()});
    };
    standBeyondTheEdge(0.5f);
    RunSeconds(1.2f);
    EXPECT_EQ(lost(), 0);

    standBeyondTheEdge(1.1f);
    RunSeconds(0.1f);
    EXPECT_NEAR(lost(), 0.1f, 1e-4);
    EXPECT_EQ(Player().Sprite->Tint, Colors::WHITE.WithAlpha(0.5f));
    Player().StartSelfInvincibility();
    RunSeconds(1.2f);
    // A tenth is lost on leaving and another a second later. The dash, which stops contact damage,
    // does not stop this.
    EXPECT_NEAR(lost(), 0.2f, 1e-4);

    // The dash has tinted the player red, and coming back makes it plain white.
    Player().StartSelfInvincibility();
    standBeyondTheEdge(0.9f);
    RunSeconds(0.1f);
    EXPECT_EQ(Player().Sprite->Tint, Colors::WHITE);
    RunSeconds(2);
    EXPECT_NEAR(lost(), 0.2f, 1e-4);

    standBeyondTheEdge(1.1f);
    RunSeconds(0.5f);
    standBeyondTheEdge(0);
    RunSeconds(0.2f);
    standBeyondTheEdge(1.1f);
    RunSeconds(0.5f);
    // Each stay outside starts afresh with a loss at once, and half a second is too short for a
    // second one: 0.2 + 0.1 + 0.1.
    EXPECT_NEAR(lost(), 0.4f, 1e-4);
}

TEST_F(Creatures, DropsAreCollectedOnceWithinTheirReach) {
    Enter();
    Player().Stats().ExpBonusRate = 1.2f;
    Player().Stats().SoulBonusRate = 1.25f;
    // Health of 1 leaves room for half the maximum, so a second potion would show in the sum.
    Player().SetHp(1);
    const GemInfo yellow(GemInfo::GemType::Yellow);
    SpawnGem(yellow, {3.9f, 0});
    SpawnGem(yellow, {0, 4.4f});
    SpawnGem(yellow, {0, 7});
    SpawnGem(yellow, {-30, 0});
    Objects().Spawn<SoulController>({0, -30});
    SpawnDrop({.DataId = Define::ID_POTION + 1}, {0, -2.5f});
    SpawnDrop({.DataId = Define::ID_POTION + 1}, {0, -3});
    RunSeconds(0.31f);
    // The gem lay at 3.9, so it first springs away from the player by 1.5 before it flies in.
    EXPECT_NEAR(Objects().Gems.Copy()[0]->Position().x, 5.4f, 0.01f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Player().Exp(), 12);

    // The bonus reaches 8, but the cells that the search touches end at 6 from where the player stands.
    Player().Stats().CollectDistBonus = 2;
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Player().Exp(), 24);
    // Only the potion at 2.5 was taken. The one at 3 stays out of reach even with the bonus, which
    // widens the reach for gems.
    EXPECT_FLOAT_EQ(Player().Hp(), 1 + Player().MaxHp() / 2);

    SpawnDrop({.DropItemType = Define::DropItemType::Magnet}, {1, 0});
    SpawnDrop({.DropItemType = Define::DropItemType::Magnet}, {2.5f, 0});
    RunSeconds(4);
    // The magnets bring in the gems at 7 and at 30, so all four have paid 12 each. Two magnets at
    // once must not pay for a gem twice.
    EXPECT_FLOAT_EQ(Player().Exp(), 48);
    EXPECT_EQ(Player().SoulCount(), 12);
    EXPECT_THAT(Errors, IsEmpty());
}

// A drop scattered beyond the wall, by an elite that died against it, lands where the player can reach it.
TEST_F(Creatures, ADropBeyondTheWallLandsWithinReach) {
    Enter();
    const float wall = Game().CurrentMap->Walkable().Max.x;
    Player().SetPosition({wall, 0});
    // Out there the dusk would hurt.
    Player().Stats().DamageReduction = 1;
    Player().SetHp(1);
    // At 3.5 beyond the player the potion would be out of reach, so the healing proves that it
    // landed nearer.
    SpawnDrop({.DataId = Define::ID_POTION + 1}, {wall + 3.5f, 0});
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Player().Hp(), 1 + Player().MaxHp() / 2);
}

// The boss died a second ago; what is on its way still counts until the run is settled.
TEST_F(Creatures, ADropOnItsWayWhenTheStageIsWonIsGrantedUntilTheRunIsSettled) {
    Enter();
    const GemInfo yellow(GemInfo::GemType::Yellow);
    SpawnGem(yellow, {2, 0});
    // This frame lets the pickup begin, so that the gem is already on its way when the game ends.
    RunFrame();
    Game().IsGameEnd = true;
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Player().Exp(), 10);

    SpawnGem(yellow, {2, 0});
    RunFrame();
    RunOutcome::ForgetRuns();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Player().Exp(), 0);
}

TEST_F(Creatures, TheCameraStandsThroughAShakeStopsAtTheEdgeAndZoomsBack) {
    Enter();
    CameraController& camera = Node::Create("Camera").Add<CameraController>();
    camera.Shake();
    Player().SetPosition({10, 0});
    RunFrame();
    EXPECT_NEAR(camera.GetNode().Position().x, 0, 0.4f);
    camera.Shake();
    RunSeconds(0.2f);
    EXPECT_NEAR(camera.GetNode().Position().x, 0, 0.4f);
    RunSeconds(0.1f);
    // The second shake is over between 0.2 and 0.3 seconds after it began. The camera then stands
    // exactly on the player, with no remainder of the shake.
    EXPECT_EQ(camera.GetNode().Position(), Vec2(10, 0));

    Player().SetPosition({0, -45});
    camera.ZoomOut();
    camera.ZoomIn();
    RunSeconds(1.3f);
    // The player is at -45, but the camera stops at -37.
    EXPECT_EQ(camera.GetNode().Position(), Vec2(0, 21 - 58));
    EXPECT_EQ(Camera::Main()->OrthographicSize, 26);
    camera.ZoomIn();
    RunSeconds(20);
    camera.ZoomOut();
    RunSeconds(4);
    EXPECT_NEAR(Camera::Main()->OrthographicSize, 23, 0.05f);
}

} // namespace
