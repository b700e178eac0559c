/*
 * Checks that a game comes back from its save file as it was left, and that damaged or odd files
 * still lead to a playable state. A typical test changes the state behind Game(), writes it with
 * SaveGame and calls Relaunch, which builds a new world on the same folder, then looks at what was
 * loaded. Anything fetched from Game() belongs to the old world, so it is fetched again
 * afterwards. The last test stays in one world and looks at how a run is cleared.
 */
#include "engine/Frames.h"
#include "engine/core/Json.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "state/UserUpgradeManager.h"
#include "support/GameFixture.h"
#include "support/SmallTables.h"

#include <csignal>
#include <sys/resource.h>

using namespace Define;

namespace {

struct SaveTest : GameFixture {
    // Goes through text and back, so that two states are compared by the values that reach JSON
    // and not by the addresses of shared objects.
    static JsonValue Snapshot() { return JsonValue::Parse(Json::ToText(Game().State())).value(); }
};

TEST_F(SaveTest, ANewGameHasItsStartingValues) {
    Relaunch();
    EXPECT_EQ(Game().Gold(), 1000000);
    EXPECT_EQ(Game().Dia(), 1000);
    EXPECT_EQ(Game().Stamina(), 50);
    EXPECT_EQ(Json::ToText(Game().ItemDictionary),
              R"({"50201":10,"50202":30,"50101":15,"50102":15,"50103":15,"50104":15,"50105":15,"50106":15})");

    ASSERT_EQ(Game().Characters.size(), 2u);
    EXPECT_FALSE(Game().Characters[0]->isActivityCharacter);
    EXPECT_EQ(Game().CurrentCharacter()->DataId, CHARACTER_DEFAULT_ID);
    ASSERT_EQ(Game().OwnedEquipments.size(), 6u);
    for (const EquipmentPtr& item : Game().OwnedEquipments)
        EXPECT_EQ(Game().Equipped(item->EquipmentData->EquipmentType), item);

    // The three main stages and challenge stage 101 share this dictionary, which makes 4; the
    // super stage has one of its own.
    EXPECT_EQ(Game().DicStageClearInfo.size(), 4u);
    EXPECT_EQ(Game().DicStageClearInfo.At(101).StageType, StageType::ChallengeMain);
    EXPECT_EQ(Game().DicStageClearSuperInfo.size(), 1u);
    EXPECT_EQ(Game().DicSeasonPassClearInfo.At(3).PassIndex, 3);
    EXPECT_EQ(Game().DicMission.size(), 22u);
    EXPECT_TRUE(Game().UserUpgrades[0].IsUpgrade && !Game().UserUpgrades[0].IsUpgraded);
    EXPECT_EQ(Game().DicDailyShopEquipmentData.size(), 3u);
    EXPECT_EQ(Game().DicDailyShopMaterialData.size(), 3u);
}

TEST_F(SaveTest, APlayedGameComesBackUnchanged) {
    Game().UserName = "황혼 \"7\"";
    Game().GameUserUuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
    Game().AddUserTotalExp(150);
    Game().CurrentCharacter()->LevelUp();
    Game().DoGacha(GachaType::AdvancedGacha, 10).back()->SetInfo(7);
    Game().AddMissionProgress(MissionTarget::BossKill, 3);
    Game().SetNextStage();
    Managers::UserUpgrade().CompleteUserUgrade(1);
    Managers::UserUpgrade().CompleteUserDNAUgrade(1);
    Game().AttendanceReceived[29] = true;
    Game().FreeDiaCount = 0;
    // 33.3 has no exact binary form, so the written digits must lead back to the same float.
    Game().ContinueInfo.Hp = 33.3f;
    Game().ContinueInfo.SavedBattleSkill[SkillType::Meteor] = 4;
    Game().ContinueInfo.SoulShopList.push_back(
        std::make_shared<Data::SupportSkillData>(Tables().SupportSkillDic.First()));
    Game().ContinueInfo.SoulShopList[0]->IsLocked = true;
    Game().SaveGame();
    const JsonValue before = Snapshot();

    Relaunch();
    EXPECT_TRUE(Snapshot() == before) << Snapshot().Dump() << "\n" << before.Dump();
    EXPECT_TRUE(Game().ContinueInfo.isContinue());
    EXPECT_EQ(Game().FreeDiaCount, 0);
}

TEST_F(SaveTest, ALoadAddsMissingMissionsAndForgetsServerIds) {
    // This leaves out the weekly missions, so the weekly entry found after the load was added by
    // it. Had it been there already, StageEnter would have raised it to 1.
    Game().DicMission = NewDailyMissions();
    Game().AddMissionProgress(MissionTarget::StageEnter);
    Game().OwnedEquipments[0]->ConfirmServerId(17);
    EXPECT_EQ(Game().OwnedEquipments[0]->IdentityKey(), "DB:17");
    Game().SaveGame();

    Relaunch();
    EXPECT_EQ(Game().DicMission.At(MissionTarget::StageEnter).Progress, 1);
    EXPECT_EQ(Game().DicMission.At(MissionTarget::Weekly_StageEnter).Progress, 0);
    EXPECT_THAT(Game().OwnedEquipments[0]->IdentityKey(), testing::MatchesRegex("CLI:c:[0-9a-f]{32}"));
}

TEST_F(SaveTest, AnUnreadableFileCountsAsNoFile) {
    // The launch has already saved the new game, so there is a whole file to damage.
    const std::string whole = Files::Read(SaveFile()).value();
    const std::string wrongType = Strings::ReplaceAll(whole, R"("Gold":1000000)", R"("Gold":[])");
    for (const std::string& text : {std::string(), std::string("null"), whole.substr(0, whole.size() / 2), wrongType}) {
        Files::Write(SaveFile(), text);
        Relaunch();
        EXPECT_EQ(Game().Gold(), 1000000);
        // Relaunch sets this to 0; finding 1 shows that the load gave up and a new game began.
        EXPECT_EQ(World::Get<Preferences>().GetInt("ISFIRST"), 1);
    }
}

// A battle plays the current character, so a save that names none, or two, would end the game at the battle's start.
TEST_F(SaveTest, ALoadLeavesExactlyOneCharacterCurrent) {
    for (const bool isCurrent : {false, true}) {
        for (const auto& character : Game().Characters)
            character->isCurrentCharacter = isCurrent;
        Game().SaveGame();
        Relaunch();
        const auto& roster = Game().Characters;
        EXPECT_EQ(
            std::count_if(roster.begin(), roster.end(), [](const auto& each) { return each->isCurrentCharacter; }), 1);
        const auto current = Game().CurrentCharacter();
        ASSERT_TRUE(current);
        EXPECT_EQ(current->DataId, CHARACTER_DEFAULT_ID) << "the unlocked one";
    }
}

// Nor can it play a monster, or an id that the tables lack, however the save names it.
TEST_F(SaveTest, ALoadLeavesOutEveryCharacterThatIsNoWarden) {
    for (const int stranger : {SmallTables::MONSTER, 999999}) {
        const ErrorLines errors;
        for (const auto& character : Game().Characters)
            character->isCurrentCharacter = false;
        // The copy differs from a good character in its id and is the only one marked as current,
        // so the id alone decides.
        auto& added = *Game().Characters.emplace_back(std::make_shared<Character>(*Game().Characters.front()));
        added.DataId = stranger;
        added.isCurrentCharacter = added.isActivityCharacter = true;
        Game().SaveGame();
        Relaunch();
        const auto& roster = Game().Characters;
        EXPECT_EQ(roster.size(), 2u);
        const auto current = Game().CurrentCharacter();
        ASSERT_TRUE(current);
        EXPECT_EQ(current->DataId, CHARACTER_DEFAULT_ID);
        EXPECT_THAT(errors,
                    testing::Contains(testing::HasSubstr(fmt::format("no warden, which is left out: {}", stranger))));
    }
}

// The constructor has launched and saved a new game, but nothing has set ISFIRST to 0 as Relaunch
// does, so LoadGame refuses the file and removes it.
TEST_F(SaveTest, TheFileOfAGameThatNeverReachedTheLobbyIsDeleted) {
    EXPECT_FALSE(Game().LoadGame());
    EXPECT_FALSE(Files::Exists(SaveFile()));
}

TEST_F(SaveTest, AWriteThatFailsHalfwayLeavesTheOldFile) {
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // Only the soft limit drops, to 1000 bytes, less than a save needs. The hard limit stays,
    // since an unprivileged process could not raise it again.
    const rlimit tight{1000, normal.rlim_max};
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error, so this has to come before the limit is lowered.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    Log::SetConsoleLevel(LogLevel::Off);
    setrlimit(RLIMIT_FSIZE, &tight);
    Game().AddMaterialItem(ID_DIA, 5);
    // The limit holds for the whole process, so it is lifted before Relaunch writes anything.
    setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(Errors.size(), 1u);
    Relaunch();
    // Still 0, so the old file was loaded and no new game replaced it; the 5 diamonds of the
    // failed write are missing.
    EXPECT_EQ(World::Get<Preferences>().GetInt("ISFIRST"), 0);
    EXPECT_EQ(Game().Dia(), 1000);
}

TEST_F(SaveTest, AnEndedRunIsNotSnapshotAgain) {
    // The handler stays subscribed through the clears below. If clearing took another snapshot,
    // Meteor would be put back and the run would count as one to continue.
    Game().OnSnapshot.Subscribe(nullptr, [](ContinueData& run) { run.SavedBattleSkill[SkillType::Meteor] = 2; });
    Game().ContinueInfo.WaveIndex = 4;
    Game().ContinueInfo.SkillSupportList.emplace_back();
    Game().SaveGame();
    EXPECT_TRUE(Game().ContinueInfo.isContinue());

    Game().ClearContinueData();
    Game().ClearContinueChallengeMainData();
    EXPECT_FALSE(Game().ContinueInfo.isContinue());
    EXPECT_EQ(Game().ContinueInfo.WaveIndex, 0);
    EXPECT_EQ(Game().ContinueInfo.SkillSupportList.size(), 1u);
}

} // namespace
