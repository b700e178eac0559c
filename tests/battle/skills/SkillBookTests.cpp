#include "battle/skills/SkillFixture.h"

namespace {

using Grade = Define::SupportSkillGrade;
using Kind = Define::SupportSkillType;
using Name = Define::SupportSkillName;
using testing::UnorderedElementsAreArray;

class SkillBookTest : public SkillFixture {
protected:
    static void Take(Data::SupportSkillData row, bool isLoaded = false) { Book().AddSupportSkill(row, isLoaded); }

    static std::vector<Type> Offered() {
        std::vector<Type> types;
        for (const SkillBase* skill : Book().RecommendSkills2())
            types.push_back(skill->SkillType);
        return types;
    }

    static std::vector<int> Reroll() {
        std::vector<int> ids;
        for (const SupportOffer& offer : Book().RecommendSupportkills())
            ids.push_back(offer->DataId);
        return ids;
    }
};

TEST_F(SkillBookTest, ASupportBoostsItsOwnSkillOnceAtEveryLevel) {
    SkillBase& bolt = Learn(Type::EnergyBolt, 1, {.CoolTime = 9, .NumProjectiles = 2});
    const SkillBase& arrow = Learn(Type::ArrowShot, 1, {.CoolTime = 9, .NumProjectiles = 2});
    Take({.SupportSkillType = Kind::Special, .SupportSkillName = Name::EnergyBolt, .NumProjectiles = 3});
    EXPECT_EQ(bolt.SkillData.NumProjectiles, 5);
    for (int level = 2; level <= 7; ++level)
        Book().LevelUpSkill(Type::EnergyBolt);
    EXPECT_EQ(bolt.SkillData.DataId, 10006);
    EXPECT_EQ(bolt.SkillData.NumProjectiles, 5);
    EXPECT_EQ(arrow.SkillData.NumProjectiles, 2);
}

TEST_F(SkillBookTest, ALoadedRunGetsItsSkillBoostsBackButNotItsRatesAgain) {
    const SkillBase& bolt = Learn(Type::EnergyBolt, 3, {.CoolTime = 9});
    Take({.SupportSkillType = Kind::Special, .SupportSkillName = Name::EnergyBolt, .NumBounce = 2}, true);
    Take({.SupportSkillType = Kind::General, .AtkRate = 0.5f}, true);
    EXPECT_EQ(Book().SavedBattleSkill.At(Type::EnergyBolt), 3);
    EXPECT_EQ(bolt.SkillData.NumBounce, 2);
    EXPECT_EQ(Hero().Stats().AttackRate, 1);
}

TEST_F(SkillBookTest, EachKindOfSupportActsAtItsOwnMoment) {
    const ContinueData& stats = Hero().Stats();
    const float attack = Hero().Atk();
    Hero().SetHp(1);
    Take({.SupportSkillName = Name::Healing, .HealRate = 0.5f});
    EXPECT_FLOAT_EQ(Hero().Hp(), 1 + Hero().MaxHp() / 2);
    EXPECT_TRUE(Book().SupportSkills.empty());

    Take({.SupportSkillType = Kind::General, .AtkRate = 1});
    Take({.SupportSkillType = Kind::LevelUp, .CriRate = 0.25f});
    Take({.SupportSkillType = Kind::LevelUp, .SupportSkillName = Name::Resurrection, .AtkRate = 9});
    Take({.SupportSkillType = Kind::MonsterKill, .DamageReduction = 0.125f});
    Take({.SupportSkillType = Kind::EliteKill, .SoulAmount = 30});
    Book().OnPlayerLevelUpBonus();
    Book().OnPlayerLevelUpBonus();
    EXPECT_EQ(stats.CriRate, 0.5f);
    EXPECT_FLOAT_EQ(Hero().Atk(), 4 * attack);
    EXPECT_EQ(stats.DamageReduction, 0);
    Book().OnMonsterKillBonus();
    Book().OnEliteDeadBonus();
    EXPECT_EQ(stats.DamageReduction, 0.125f);
    EXPECT_EQ(Hero().SoulCount(), 30);
}

TEST_F(SkillBookTest, OffersStopAtSixSkillsAndEvolutionNeedsItsSupport) {
    const Data::SkillData row{.Category = "Critical", .CoolTime = 9};
    Learn(Type::EnergyBolt, 5, row);
    for (const Type type : {Type::IcicleArrow, Type::Meteor, Type::Shuriken, Type::WindCutter})
        Learn(type, 6, row);
    Learn(Type::ArrowShot, 0, row);
    Learn(Type::EgoSword, 0, row);
    EXPECT_THAT(Offered(), UnorderedElementsAreArray({Type::ArrowShot, Type::EgoSword}));
    EXPECT_FALSE(Book().RecommandDropSkill());

    Book().LevelUpSkill(Type::ArrowShot);
    Take({.SupportSkillName = Name::Shuriken});
    EXPECT_THAT(Offered(), UnorderedElementsAreArray({Type::ArrowShot}));
    Take({.SupportSkillName = Name::Critical});
    EXPECT_THAT(Offered(), UnorderedElementsAreArray({Type::ArrowShot, Type::EnergyBolt}));
    EXPECT_EQ(Book().RecommandDropSkill()->SkillType, Type::ArrowShot);
}

TEST_F(SkillBookTest, ARerollKeepsLockedOffersAndNeverRepeatsOneOrACardThatWasTaken) {
    // Every draw falls through to the only grade there is.
    Tables().SupportSkillDic.clear();
    for (int id = 1; id <= 4; ++id)
        Tables().SupportSkillDic[id] = {.DataId = id, .SupportSkillGrade = Grade::Legend};
    const auto offers = Book().RecommendSupportkills();
    ASSERT_EQ(offers.size(), 4);
    Book().LockedSupportSkills = {offers[3]};
    offers[0]->IsLocked = true;
    Book().AddSupportSkill(*offers[0]);
    Book().AddSupportSkill(*offers[1]);

    const std::vector<int> ids = Reroll();
    EXPECT_THAT(ids, UnorderedElementsAreArray({offers[1]->DataId, offers[2]->DataId, offers[3]->DataId}));
    EXPECT_EQ(ids[0], offers[3]->DataId);
    // The offers are the rows themselves, so the one bought comes back sold.
    for (const SupportOffer& offer : Managers::Game().ContinueInfo.SoulShopList)
        EXPECT_EQ(offer->IsPurchased, offer->DataId == offers[1]->DataId) << offer->DataId;
}

TEST_F(SkillBookTest, GradesComeAsOftenAsTheirOddsSay) {
    constexpr int DRAWS = 20000;
    std::array<float, 5> shares{};
    for (int i = 0; i < DRAWS; ++i)
        shares[static_cast<int>(SkillBook::GetRandomGrade())] += 1.f / DRAWS;
    EXPECT_THAT(shares, testing::Pointwise(testing::FloatNear(0.01f), {0.4f, 0.4f, 0.1f, 0.07f, 0.03f}));
}

} // namespace
