// The joystick, the cards and the active skills, worked by a finger in a real battle.

#include "battle/Map.h"
#include "battle/ObjectManager.h"
#include "battle/creatures/MonsterController.h"
#include "battle/projectiles/ProjectileController.h"
#include "battle/skills/Hero.h"
#include "battle/skills/PoisonFieldEffect.h"
#include "battle/skills/SkillBook.h"
#include "battle/ui/ActiveSkill.h"
#include "battle/ui/LevelUpCards.h"
#include "battle/ui/ScreenSpace.h"
#include "battle/ui/SoulShopItems.h"
#include "battle/ui/UI_GameScene.h"
#include "data/DataManager.h"
#include "engine/core/Clock.h"
#include "engine/widgets/Label.h"
#include "framework/Extension.h"
#include "framework/ui/UIManager.h"
#include "playtest/BattleStaging.h"
#include "playtest/Playtest.h"

#include <gmock/gmock.h>

#include <functional>
#include <ranges>
#include <variant>

namespace {

using Kind = InputEvent::Kind;

constexpr int FIRST_WARDEN = 201001;
constexpr int LEAPER = 201002;
constexpr int DASHER = 201003;
constexpr int CHARGER = 201004;
constexpr int ARCHER = 201005;
constexpr int HEALER = 201006;
constexpr int LAST_WARDEN = 201011;
constexpr float STURDY = 1e6;

void AddCard(Node& hand, SkillBase* skill) {
    Managers::UI().MakeSubItem<UI_SkillCardItem>(hand, {}, false)->SetInfo(skill);
}

void AddCard(Node& hand, const SupportOffer& offer) {
    Managers::UI().MakeSubItem<UI_SkillSupportCardItem>(hand, {}, false)->SetInfo(offer);
}

class Controls : public testing::Test {
protected:
    // An empty arena, and a warden who has no skill but their own.
    void Begin(int warden = CHARGER) {
        BattleStaging::ChooseWarden(warden);
        BattleStaging::Start(Game, 2);
        BattleStaging::Calm();
        Hero().Skills->StopSkills();
        Game.WaitUntilGone("SceneChangeAnimation_Out");
    }

    // `place` is on the canvas.
    void Finger(Kind kind, Vec2 place) {
        Playtest::Point(kind, Canvas::ToPixels().Point(place));
        Game.RunFrame();
    }

    void PressSkillButton() { Finger(Kind::PointerDown, Game.WaitFor("CharacterSkillActiveObject").Position()); }

    void TapSkillButton() {
        Hero().SetSoulCount(100);
        PressSkillButton();
        Finger(Kind::PointerUp, Game.WaitFor("CharacterSkillActiveObject").Position());
    }

    void CastAt(Vec2 fromPlayer) {
        Hero().SetSoulCount(100);
        PressSkillButton();
        Finger(Kind::PointerUp, ArenaToCanvas().Point(Hero().Position() + fromPlayer));
    }

    static MonsterController& Dummy(Vec2 position) {
        MonsterController& monster = BattleStaging::Spawn(202001);
        monster.SetPosition(position);
        monster.SetHp(STURDY);
        monster.SetCreatureState(Define::CreatureState::Idle);
        return monster;
    }

    static std::vector<Vec2> PlacesOfNewShots(const std::vector<ProjectileController*>& earlier) {
        std::vector<Vec2> places;
        for (const ProjectileController* shot : Managers::Object().Projectiles.Copy())
            if (std::ranges::count(earlier, shot) == 0)
                places.push_back(shot->Position());
        return places;
    }

    Playtest Game{{.Scene = ""}};
};

TEST_F(Controls, TheStickMeasuresFromTheTouchOrFromItsPlace) {
    Begin();
    const Vec2 rest = Game.WaitFor("Stick").Position();
    const Vec2 touch = rest + Vec2(0, 300);
    using enum Define::JoystickType;
    const std::tuple<Define::JoystickType, Vec2, Vec2> cases[] = {
        {Flexible, touch + Vec2(60, 0), {0.5f, 0}},
        {Flexible, touch + Vec2(0, -170), {0, -1}},
        {Fixed, rest + Vec2(-60, 0), {-0.5f, 0}},
        {Fixed, rest + Vec2(11, 0), {0, 0}},
    };
    for (const auto& [type, finger, direction] : cases) {
        Managers::Game().JoystickType = type;
        Finger(Kind::PointerDown, touch);
        Finger(Kind::PointerMove, finger);
        EXPECT_LT(Distance(Managers::Game().MoveDir(), direction), 0.01f);
        Finger(Kind::PointerUp, finger);
        EXPECT_EQ(Managers::Game().MoveDir(), Vec2(0));
    }
}

TEST_F(Controls, APauseBringsTheStickToRestAndTheHeldFingerSteersAgainAsItMoves) {
    Begin();
    Managers::Game().JoystickType = Define::JoystickType::Fixed;
    const Vec2 rest = Game.WaitFor("Stick").Position();
    Finger(Kind::PointerDown, rest);
    Finger(Kind::PointerMove, rest + Vec2(-60, 0));
    ASSERT_NE(Managers::Game().MoveDir(), Vec2(0));

    Managers::UI().ShowPopupUI<UI_Popup>("UI_PausePopup");
    Game.RunFrame();
    EXPECT_FALSE(Playtest::Find("UI_Joystick"));
    EXPECT_EQ(Managers::Game().MoveDir(), Vec2(0));
    Managers::UI().ClosePopupUI();
    Game.RunFrame();
    EXPECT_TRUE(Playtest::Find("UI_Joystick"));
    EXPECT_EQ(Managers::Game().MoveDir(), Vec2(0));

    Finger(Kind::PointerMove, rest + Vec2(0, -170));
    EXPECT_LT(Distance(Managers::Game().MoveDir(), {0, -1}), 0.01f);
    Finger(Kind::PointerUp, rest + Vec2(0, -170));
}

TEST_F(Controls, OnlyAFlickRollsAndOnlyOnceInTenSeconds) {
    Begin();
    const auto travel = [&](std::vector<Vec2> path) {
        const Vec2 start = Hero().Position();
        Finger(Kind::PointerDown, Vec2(0));
        for (const Vec2 place : path)
            Finger(Kind::PointerMove, place);
        Finger(Kind::PointerUp, path.back());
        Game.Run(0.5f);
        return Distance(start, Hero().Position());
    };
    EXPECT_LT(travel({{100, 0}, {145, 0}, {190, 0}}), 1) << "too slow";
    EXPECT_LT(travel({{100, 0}, {200, 60}}), 1) << "too crooked";
    EXPECT_NEAR(travel({{100, 0}, {200, 0}}), 5, 0.3f);
    Game.Run(9);
    EXPECT_LT(travel({{100, 0}, {200, 0}}), 1) << "too soon";
    EXPECT_NEAR(travel({{100, 0}, {200, 0}}), 5, 0.3f);
}

// Both hands offer the one skill that can still evolve. Taking it from the upper hand leaves the lower as it was
// dealt, and its card of that skill then raises nothing.
TEST_F(Controls, AHandIsDealtOnceAndAStackedOneRaisesNoSkillPastItsLimit) {
    Begin();
    BattleStaging::FillSlots();
    SkillBook& book = *Hero().Skills;
    const auto skills = book.ActivatedSkills();
    for (const SkillBase* skill : skills)
        BattleStaging::Learn(skill->SkillType, skill == skills[0] ? 5 : 6);
    book.SupportSkills.back().SupportSkillName = *ParseEnum<Define::SupportSkillName>(skills[0]->SkillData.Category);

    Hero().OnPlayerLevelUp.Raise();
    Hero().OnPlayerLevelUp.Raise();
    const std::vector<SupportOffer> offers = Managers::Game().ContinueInfo.SoulShopList;
    Game.Execute("tap UI_SkillCardItem");
    EXPECT_EQ(skills[0]->Level, 6);
    EXPECT_EQ(Managers::Game().ContinueInfo.SoulShopList, offers);
    Game.Execute("tap UI_SkillCardItem\ngone UI_SkillSelectPopup 0");
    EXPECT_EQ(skills[0]->Level, 6);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

// Two stacked hands of one card each. The upper card is taken first, then the lower, which was dealt before that and
// may no longer fit the run. Such a card does nothing, and its popup closes all the same.
TEST_F(Controls, ALowerHandsCardFollowsTheRulesOfTheRunAsItIsWhenTaken) {
    using Card = std::variant<SkillBase*, SupportOffer>;
    const auto unlearned = [](const SkillBook& book, size_t index) {
        std::vector<SkillBase*> skills = book.SkillList();
        std::erase_if(skills, [](const SkillBase* skill) { return skill->Level > 0; });
        return skills.at(index);
    };
    // Offers of support rows that take a slot and are not owned yet.
    const auto slotSupports = [](const SkillBook& book) {
        std::vector<SupportOffer> offers;
        for (const auto& [id, row] : Managers::Data().SupportSkillDic)
            if (row.SupportSkillName != Define::SupportSkillName::Healing &&
                std::ranges::none_of(book.SupportSkills, [&](const auto& owned) { return owned.DataId == id; }))
                offers.push_back(std::make_shared<Data::SupportSkillData>(row));
        return offers;
    };
    const auto learned = [](const SkillBook& book) { return static_cast<int>(book.ActivatedSkills().size()); };
    const auto highestLevel = [](const SkillBook& book) {
        return std::ranges::max(book.ActivatedSkills() | std::views::transform(&SkillBase::Level));
    };
    const auto slotted = [](const SkillBook& book) {
        return static_cast<int>(std::ranges::count_if(book.SupportSkills, &Data::SupportSkillData::IsLocked));
    };
    struct Case {
        const char* Name;
        // Stages the run, and gives the upper card and the lower.
        std::function<std::pair<Card, Card>(SkillBook&)> Deal;
        std::function<int(const SkillBook&)> Measure;
        int Expected;
    };
    const Case cases[] = {
        {"a seventh skill",
         [&](SkillBook& book) -> std::pair<Card, Card> {
             while (learned(book) < Define::MAX_SKILL_COUNT - 1)
                 BattleStaging::Learn(unlearned(book, 0)->SkillType, 1);
             for (const SkillBase* skill : book.ActivatedSkills())
                 BattleStaging::Learn(skill->SkillType, Define::MAX_SKILL_LEVEL);
             return {unlearned(book, 0), unlearned(book, 1)};
         },
         learned, Define::MAX_SKILL_COUNT},
        {"an evolution without its support",
         [&](SkillBook& book) -> std::pair<Card, Card> {
             SkillBase* skill = unlearned(book, 0);
             BattleStaging::Learn(skill->SkillType, Define::MAX_SKILL_LEVEL - 2);
             return {skill, skill};
         },
         highestLevel, Define::MAX_SKILL_LEVEL - 1},
        {"a seventh support",
         [&](SkillBook& book) -> std::pair<Card, Card> {
             const std::vector<SupportOffer> offers = slotSupports(book);
             for (int i = 0; i < Define::MAX_SKILL_COUNT - 1; ++i) {
                 offers.at(i)->IsLocked = true;
                 book.AddSupportSkill(*offers[i]);
             }
             return {offers.at(5), offers.at(6)};
         },
         slotted, Define::MAX_SKILL_COUNT},
        {"a support held already",
         [&](SkillBook& book) -> std::pair<Card, Card> {
             const SupportOffer offer = slotSupports(book).at(0);
             return {offer, std::make_shared<Data::SupportSkillData>(*offer)};
         },
         slotted, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Begin();
        const auto [upper, lower] = test.Deal(*Hero().Skills);
        Hero().OnPlayerLevelUp.Raise();
        Hero().OnPlayerLevelUp.Raise();
        const std::array<std::pair<const char*, Card>, 2> hands{
            {{"UI_SkillSelectPopup[0]", upper}, {"UI_SkillSelectPopup[1]", lower}}};
        for (const auto& [popup, card] : hands)
            Extension::DestroyChilds(Game.WaitFor(fmt::format("{}/SkillCardSelectListObject", popup)));
        Game.RunFrame();
        for (const auto& [popup, card] : hands) {
            Node& hand = Game.WaitFor(fmt::format("{}/SkillCardSelectListObject", popup));
            std::visit([&hand](const auto& offer) { AddCard(hand, offer); }, card);
        }
        Game.Execute(
            "tap SkillCardSelectListObject/*[0]\ntap SkillCardSelectListObject/*[0]\ngone UI_SkillSelectPopup 0");
        EXPECT_EQ(test.Measure(*Hero().Skills), test.Expected);
        EXPECT_EQ(Clock::TimeScale(), 1);
    }
}

// A support that holds a slot: were it still locked, every draw would offer it again, and every level-up card of it
// would add it once more.
TEST_F(Controls, ALockedOfferTakenFromALevelUpCardLeavesTheLocks) {
    Begin();
    SkillBook& book = *Hero().Skills;
    Hero().OnPlayerLevelUp.Raise();
    Node& hand = Game.WaitFor("SkillCardSelectListObject");
    Extension::DestroyChilds(hand);
    Game.RunFrame();
    const std::vector<SupportOffer>& shop = Managers::Game().ContinueInfo.SoulShopList;
    const auto slotted = std::ranges::find_if(shop, [](const SupportOffer& row) { return SkillBook::HoldsSlot(*row); });
    ASSERT_NE(slotted, shop.end());
    const SupportOffer offer = *slotted;
    offer->IsLocked = true;
    book.LockedSupportSkills = {offer};
    Managers::UI().MakeSubItem<UI_SkillSupportCardItem>(hand, {}, false)->SetInfo(offer);

    Game.Tap("UI_SkillSupportCardItem");
    EXPECT_TRUE(book.LockedSupportSkills.empty());
    for (const SupportOffer& next : book.RecommendSupportkills())
        EXPECT_NE(next->DataId, offer->DataId);
}

// A healing holds no slot and may be dealt again, so its lock in the soul shop outlasts a level-up card of it.
TEST_F(Controls, ALockedHealingTakenFromALevelUpCardKeepsItsLock) {
    constexpr int FIRST_AID_II = 300072;
    Begin();
    BattleStaging::FillSlots();
    for (const SkillBase* skill : Hero().Skills->ActivatedSkills())
        BattleStaging::Learn(skill->SkillType, Define::MAX_SKILL_LEVEL);
    const std::vector<SupportOffer> healings = SkillBook::RecommendSupportHealingSkill();
    const auto firstAid =
        std::ranges::find(healings, FIRST_AID_II, [](const SupportOffer& row) { return row->DataId; });
    ASSERT_NE(firstAid, healings.end());
    std::vector<SupportOffer>& shop = Managers::Game().ContinueInfo.SoulShopList;
    std::erase(shop, *firstAid);
    shop.insert(shop.begin(), *firstAid);
    shop.resize(4);
    Game.Execute("tap SoulShopLeadButton\n"
                 "tap UI_SupportCardItem[0]/LockToggle\n"
                 "# The shop has grown to its size before its close button is tapped.\n"
                 "run 0.5\n"
                 "tap SoulShopCloseButton\n"
                 "gone SoulShopObject\n"
                 "player exp 40\n"
                 "wait UI_SkillSelectPopup");

    // All six skills are at their last level and all six slots are full: the hand is the healings, in table order.
    const std::string card = fmt::format("SkillCardSelectListObject/*[{}]", firstAid - healings.begin());
    ASSERT_EQ(Game.WaitFor(card).Get<UI_SkillSupportCardItem>()->Support().DataId, FIRST_AID_II);
    Game.Tap(card);
    Game.Execute("gone UI_SkillSelectPopup\n"
                 "player souls 400\n"
                 "tap SoulShopButton\n"
                 "tap CardListResetButton\n"
                 "expect SoulBalanceText 0\n"
                 "wait UI_SupportCardItem[0]/LockToggle/On 0\n"
                 "gone UI_SupportCardItem[0]/SoldOutObject 0");
    EXPECT_EQ(Managers::Game().ContinueInfo.SoulShopList.front()->DataId, FIRST_AID_II);
}

// A skill one level short of its last names the support that it evolves with. Owning that support is what counts,
// however it came: bought in the soul shop without its lock or with it, or taken from a level-up card.
TEST_F(Controls, ASkillEvolvesWithItsSupportHoweverItCame) {
    enum class Way { Bought, BoughtLocked, FromLevelUpCard };
    for (const auto& [name, way] : {std::pair{"bought", Way::Bought},
                                    {"bought locked", Way::BoughtLocked},
                                    {"taken from a level-up card", Way::FromLevelUpCard}}) {
        SCOPED_TRACE(name);
        Begin();
        BattleStaging::FillSlots();
        SkillBook& book = *Hero().Skills;
        const auto skills = book.ActivatedSkills();
        for (const SkillBase* skill : skills)
            BattleStaging::Learn(skill->SkillType,
                                 skill == skills[0] ? Define::MAX_SKILL_LEVEL - 1 : Define::MAX_SKILL_LEVEL);
        const SkillBase& evolving = *skills[0];
        const auto isKey = [&evolving](const Data::SupportSkillData& row) {
            return EnumName(row.SupportSkillName) == evolving.SkillData.Category;
        };
        const auto row = std::ranges::find_if(Managers::Data().SupportSkillDic,
                                              [&](const auto& each) { return isKey(each.second); });
        ASSERT_NE(row, Managers::Data().SupportSkillDic.end());
        // The slots may hold the support already, and a level-up card needs a free one.
        std::erase_if(book.SupportSkills, isKey);
        if (way == Way::FromLevelUpCard)
            book.SupportSkills.pop_back();
        row->second.IsLocked = row->second.IsPurchased = false;
        const SupportOffer key(SupportOffer(), &row->second);
        ASSERT_THAT(book.RecommendSkills2(), testing::IsEmpty());

        if (way == Way::FromLevelUpCard) {
            Hero().OnPlayerLevelUp.Raise();
            Node& hand = Game.WaitFor("SkillCardSelectListObject");
            Extension::DestroyChilds(hand);
            Game.RunFrame();
            AddCard(hand, key);
            Game.Execute("tap UI_SkillSupportCardItem\ngone UI_SkillSelectPopup 0");
        } else {
            std::vector<SupportOffer>& shop = Managers::Game().ContinueInfo.SoulShopList;
            std::erase_if(shop, [&key](const SupportOffer& offer) { return offer->DataId == key->DataId; });
            shop.insert(shop.begin(), key);
            Hero().SetSoulCount(static_cast<float>(key->Price));
            Game.Execute(way == Way::BoughtLocked ? "tap SoulShopLeadButton\ntap UI_SupportCardItem[0]/LockToggle"
                                                  : "tap SoulShopLeadButton");
            Game.Execute("tap UI_SupportCardItem[0]\nwait UI_SupportCardItem[0]/SoldOutObject 0\nrun 0.5\n"
                         "tap SoulShopCloseButton\ngone SoulShopObject");
        }
        EXPECT_TRUE(std::ranges::any_of(book.SupportSkills, isKey));
        // Every other skill is at its last level: the evolution is the one skill that a level-up may offer.
        const std::vector<SkillBase*> offered = book.RecommendSkills2();
        EXPECT_THAT(offered, testing::ElementsAre(&evolving));
        EXPECT_TRUE(book.MayLevelUpSkill(evolving));
    }
}

// After the last wave the timer runs below zero until the boss comes.
TEST_F(Controls, TheTimerShowsEverySecondButZero) {
    Begin();
    UI_GameScene& display = *World::Current().FindComponent<UI_GameScene>();
    for (const auto& [second, text] : {std::pair{5, "(5)"}, {0, ""}, {-1, "(-1)"}}) {
        display.OnSecondChange(second);
        EXPECT_EQ(Playtest::Find("TimeLimitValueText")->Get<Label>()->Text(), text);
    }
}

TEST_F(Controls, EverySkillAndSupportFitsItsCardsInEveryLanguage) {
    Begin();
    BattleStaging::FillSlots();
    Game.Tap("SoulShopLeadButton");
    Hero().OnPlayerLevelUp.Raise();
    Node& hand = Game.WaitFor("SkillCardSelectListObject");
    auto& skillCard = *Managers::UI().MakeSubItem<UI_SkillCardItem>(hand, {}, false);
    auto& supportCard = *Managers::UI().MakeSubItem<UI_SkillSupportCardItem>(hand, {}, false);
    auto& shopCard = *Game.WaitFor("UI_SupportCardItem").Get<UI_SupportCardItem>();
    const auto expectFit = [](UI_Base& card) {
        card.GetRect().RebuildLayout();
        card.GetNode().FindIf([](const Node& node) {
            const auto* label = node.Get<Label>();
            EXPECT_FALSE(label && label->Overflows()) << label->Text();
            return false;
        });
    };
    for (const auto language : EnumValues<Define::ELanguage>()) {
        Managers::SetLanguage(language);
        for (SkillBase* skill : Hero().Skills->SkillList())
            for (skill->Level = 0; skill->Level < Define::MAX_SKILL_LEVEL; ++skill->Level) {
                skillCard.SetInfo(skill);
                expectFit(skillCard);
            }
        for (const auto& [id, row] : Managers::Data().SupportSkillDic) {
            supportCard.SetInfo(std::make_shared<Data::SupportSkillData>(row));
            shopCard.SetInfo(std::make_shared<Data::SupportSkillData>(row));
            expectFit(supportCard);
            expectFit(shopCard);
        }
    }
}

TEST_F(Controls, AnOfferIsSoldOnceAndForItsPrice) {
    Begin();
    BattleStaging::FillSlots();
    Data::SupportSkillData& offer = *Managers::Game().ContinueInfo.SoulShopList.front();
    offer = {
        .DataId = 1, .Name = offer.Name, .Description = offer.Description, .IconLabel = offer.IconLabel, .Price = 450};
    Game.Tap("SoulShopLeadButton");
    for (const auto& [souls, left] : {std::pair{449, 449}, {450, 0}, {450, 450}}) {
        Hero().SetSoulCount(souls);
        Game.Tap("UI_SupportCardItem");
        EXPECT_EQ(Hero().SoulCount(), left);
    }
    EXPECT_EQ(Hero().Skills->SupportSkills.size(), 7);
}

TEST_F(Controls, EveryFamilyTakesEffect) {
    for (int warden = FIRST_WARDEN; warden <= LAST_WARDEN; ++warden) {
        SCOPED_TRACE(warden);
        Begin(warden);
        const MonsterController& monster = Dummy({0, 4});
        Hero().SetHp(Hero().MaxHp() / 2);

        CastAt({0, 7});
        Game.Run(1);
        EXPECT_EQ(monster.Hp() < STURDY, warden != HEALER);
        EXPECT_EQ(Hero().Hp() == Hero().MaxHp(), warden == HEALER);
    }
}

// A release where the finger came down casts all the same, with the player as the aim: a field falls where the
// player stands, a leap stays there, and arrows fly the way the player faces.
TEST_F(Controls, ATapWithoutADragCastsEveryFamily) {
    using Shape = ActiveSkill::Shape;
    for (int warden = FIRST_WARDEN; warden <= LAST_WARDEN; ++warden) {
        SCOPED_TRACE(warden);
        Begin(warden);
        Dummy({0, 4});
        const Vec2 here = Hero().Position();
        const std::vector<ProjectileController*> earlier = Managers::Object().Projectiles.Copy();
        TapSkillButton();
        EXPECT_EQ(Hero().SoulCount(), 0);
        EXPECT_EQ(Clock::TimeScale(), 1);

        const Shape shape = World::Current().FindComponent<ActiveSkill>()->GetShape();
        if (shape == Shape::Leap) {
            EXPECT_LT(Distance(Hero().Position(), here), 0.01f);
        } else if (shape == Shape::Field) {
            const PoisonFieldEffect* field = World::Current().FindComponent<PoisonFieldEffect>();
            ASSERT_TRUE(field);
            EXPECT_LT(Distance(field->GetNode().Position(), here), 0.01f);
        } else if (shape == Shape::Arrows) {
            Game.Run(0.2f);
            const std::vector<Vec2> arrows = PlacesOfNewShots(earlier);
            ASSERT_FALSE(arrows.empty());
            for (const Vec2 arrow : arrows) {
                const Vec2 flown = arrow - Hero().CenterPosition();
                EXPECT_GT(Length(flown), 0.5f);
                EXPECT_GT(glm::dot(Normalized(flown), Hero().PlayerDirection()), 0.99f);
            }
        }
    }
}

// The line of the aim is as long as the aim plus three; a tap gives no line, and arrows that deal nothing.
TEST_F(Controls, ArrowsHitHarderTheFartherTheAimAndChangeOnlyTheirOwnRow) {
    for (const auto& [aim, multiplier] : {std::pair{std::optional(Vec2(7, 0)), 5.f}, {std::nullopt, 0.f}}) {
        Begin(ARCHER);
        Dummy({-10, 0});
        const size_t shots = Managers::Object().Projectiles.Count();
        aim ? CastAt(*aim) : TapSkillButton();
        const Data::SkillData& row = World::Current().FindComponent<ActiveSkill>()->SkillData;
        EXPECT_NEAR(row.DamageMultiplier, multiplier, 0.01f);
        EXPECT_EQ(Managers::Object().Projectiles.Count() - shots, row.NumProjectiles);
        EXPECT_NE(Managers::Data().SkillDic.At(row.DataId).DamageMultiplier, row.DamageMultiplier);
        EXPECT_NE(Managers::Game().CurrentCharacter()->ActiveSkillData->DamageMultiplier, row.DamageMultiplier);
    }
}

TEST_F(Controls, ALeapOrADashAtTheWallEndsInsideTheArena) {
    for (const int warden : {LEAPER, DASHER}) {
        Begin(warden);
        const float wall = Managers::Game().CurrentMap->Walkable().Max.y;
        Hero().SetPosition({0, wall - 3});
        Game.Run(0.5f);
        CastAt({0, 6});
        Game.WaitFor("UI_Joystick", 0.5f);
        EXPECT_NEAR(Hero().Position().y, wall - Hero().ColliderRadius(), 0.1f);
    }
}

// In a corner the camera stops short of the player, and the blast is still where the player stands.
TEST_F(Controls, AChargeBlastsAroundThePlayerInACorner) {
    Begin(CHARGER);
    const Rect floor = Managers::Game().CurrentMap->Walkable();
    Hero().SetPosition(floor.Max - Vec2(1));
    Game.Run(0.5f);
    const MonsterController& monster = Dummy(Hero().Position() - Vec2(3, 0));
    TapSkillButton();
    Game.Run(1);
    EXPECT_LT(monster.Hp(), STURDY);
}

TEST_F(Controls, AnAimNeedsItsSoulsAtThePressAndYieldsToAPopup) {
    Begin(DASHER);
    Hero().SetSoulCount(99);
    PressSkillButton();
    EXPECT_EQ(Clock::TimeScale(), 1);
    Hero().SetSoulCount(100);
    Finger(Kind::PointerUp, {0, 300});
    EXPECT_EQ(Hero().SoulCount(), 100);

    PressSkillButton();
    Finger(Kind::PointerMove, {0, 300});
    EXPECT_FLOAT_EQ(Clock::TimeScale(), 0.1f);
    Hero().OnPlayerLevelUp.Raise();
    Finger(Kind::PointerUp, {0, 300});
    EXPECT_EQ(Hero().SoulCount(), 100);
    EXPECT_EQ(Clock::TimeScale(), 0);
    EXPECT_FALSE(Playtest::Find("SkillRange"));
    EXPECT_FALSE(Playtest::Find("UI_Joystick"));
}

} // namespace
