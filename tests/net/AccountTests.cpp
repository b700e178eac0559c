// The client against the real local server, over HTTPS.

#include "engine/Frames.h"
#include "engine/core/Json.h"
#include "net/BulkCalls.h"
#include "net/Online.h"
#include "net/RequestCore.h"
#include "platform/Preferences.h"
#include "server/Admin.h"
#include "server/Database.h"
#include "state/TimeManager.h"
#include "state/UserUpgradeManager.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

GameManager& Game() {
    return Managers::Game();
}

WebManager& Web() {
    return Managers::Web();
}

// The game state without what stays on the device.
JsonValue AccountState() {
    Game().SortEquipment(Define::EquipmentSortType::Grade);
    GameData state = Game().State();
    state.GameUserUuid.reset();
    state.TermsAgreed = state.PrivacyAgreed = true;
    state.DailyShopMaterialData.clear();
    state.DailyShopEquipmentData.clear();
    state.DicDailyShopMaterialData.clear();
    state.DicDailyShopEquipmentData.clear();
    state.EquippedEquipments.clear();
    for (EquipmentPtr& item : state.OwnedEquipments) {
        item = std::make_shared<Equipment>(*item);
        item->ClientId.clear();
    }
    return JsonValue::Parse(Json::ToText(state)).value();
}

void ExpectAccountState(const JsonValue& expected) {
    const JsonValue actual = AccountState();
    expected.ForEachMember([&](std::string_view name, const JsonValue& member) {
        EXPECT_TRUE(actual.Member(name) == member) << name << " is " << actual.Member(name).Dump().substr(0, 900)
                                                   << "\n and should be " << member.Dump().substr(0, 900);
    });
}

class AccountTest : public testing::Test {
protected:
    ~AccountTest() override { WallClock::Replace(std::nullopt); }

    // Each device keeps its data folder from one launch to the next.
    void Launch(const std::string& device = "device") {
        game.reset();
        game.emplace(server, devices.Path() / device);
    }

    void NewPlayer(const std::string& name = "ann", const std::string& device = "device") {
        Launch(device);
        ASSERT_EQ(Await(OnlineGame::SignIn(device)), LoginResult::Ready);
        ASSERT_EQ(Await(Web().CreatePlayer(name)), CreatePlayerResult::Created);
    }

    // Lets the writes finish, then signs in on a fresh client.
    void ComeBack(const std::string& device = "device") {
        Await(Web().WaitForWrites());
        Launch(device);
        ASSERT_EQ(Await(OnlineGame::SignIn(device)), LoginResult::Ready);
    }

    // Sends what leaves with a quit, and checks that a fresh client reads the account back as it is.
    void ExpectAccountAfterQuit() {
        Await(Web().Flush());
        const JsonValue expected = AccountState();
        ComeBack();
        ExpectAccountState(expected);
    }

    // Takes a row out of the server's table, as a lost write or a content update that adds the row would leave it.
    void DeleteOnServer(std::string_view table, int key) {
        server::Database(data.Path()).Run("DELETE FROM records WHERE family = ? AND key = ?", std::string(table), key);
    }

    // Stands in for a server that accepts the login and answers the reads from a table, or else with nothing in them.
    static void FakeAnswers(std::map<std::string, std::string> bodies) {
        bodies.emplace("login/guest", R"({"success": true, "jwt": "token", "userName": "ann", "gold": 7})");
        for (const char* record : {"refreshcount/read", "lasttime/read", "currentstage/read"})
            bodies.emplace(record, "{}");
        World::Get<Http>().Responder = [bodies](const HttpRequest& request) {
            HttpResponse response{.Result = HttpResult::Success, .StatusCode = 200, .Body = "[]"};
            for (const auto& [path, body] : bodies)
                if (request.Url.ends_with("/" + path))
                    response.Body = body;
            return response;
        };
    }

    TemporaryFolder data;
    TemporaryFolder devices;
    // While above 0, the server takes that long over each request, after it has read it and before it stores it.
    std::atomic<int> slowMilliseconds = 0;
    server::LocalServer server{{.data = data.Path(), .now = [this] {
                                    std::this_thread::sleep_for(std::chrono::milliseconds(slowMilliseconds.load()));
                                    return static_cast<std::int64_t>(std::time(nullptr));
                                }}};
    server::Admin admin{data.Path()};
    std::optional<OnlineGame> game;
};

TEST_F(AccountTest, AnAccountChangedInAllFifteenTablesIsReadBackEqualByAFreshClient) {
    const ErrorLines errors;
    const WallTime start = WallClock::Now();
    WallClock::Replace(start);
    NewPlayer();
    GameManager& state = Game();

    state.AddMaterialItem(Define::ID_DNA, 12);
    state.AddMaterialItem(Define::ID_RANDOM_SCROLL, 0);
    state.RemovMaterialItem(Define::ID_BRONZE_KEY, state.ItemCount(Define::ID_BRONZE_KEY));
    state.AddEquipment(Managers::Data().EquipDataDic.Last().DataId);
    state.UserUpgrades[0].IsUpgraded = state.UserDNAUpgrades[0].IsUpgraded = true;
    Managers::UserUpgrade().ChecktoIsUpgrade();
    Web().UserUpgradeSaveFromWebServer();
    Web().UserDNAUpgradeUpdateFromWebServerDB(state.UserDNAUpgrades[0]);
    Managers::Time().SetAttendanceDay(9);
    state.Achievements[3].IsRewarded = true;
    Web().AchievementUpdateFromWebServerDB(state.Achievements[3]);
    state.AddMissionProgress(Define::MissionTarget::StageEnter, 2);
    state.DicAccountPassClearInfo.Last().FreeItemClaim = state.DicSeasonPassClearInfo.First().EpicItemClaim = true;
    Web().AccountPassUpdateFromWebServerDB(state.DicAccountPassClearInfo.Last());
    Web().SeasonPassUpdateFromWebServerDB(state.DicSeasonPassClearInfo.First());
    state.DicStageClearInfo.At(1) = {.MaxWaveIndex = 9, .isOpenSecondBox = true, .isClear = true};
    Web().SaveClearStageInfoAsync(1, 9, false);
    state.DicStageClearSuperInfo.Last().MaxWaveIndex = 4;
    Web().StageSuperUpdateFromWebServerDB();
    state.FreeDiaCount = 0;
    Web().RefreshCountUpdateFromWebServerDB();
    state.AttendanceReceived[29] = true;
    Web().AttendanceUpdateFromWebServerDB({30, true});
    WallClock::Advance(3600);
    Web().LastTimeUpdateFromWebServerDB_LastRewardTime();
    state.CurrentStage = Managers::Data().StageDic.At(2);
    Web().CurrentStageUpdateFromWebServerDB();
    Character& hero = *state.Characters.back();
    hero.Star = 5;
    hero.Level = 3;
    hero.SetInfo(hero.DataId);
    Web().CharacterUpdateFromWebServerDB(hero);
    // The gold, the options, the mission's progress and the chosen stage leave only with the quit.
    state.AddGold(-123);
    state.CurrentStage = Managers::Data().StageDic.At(3);
    state.UserTotalExp = 0.1f;
    state.JoystickType = Define::JoystickType::Fixed;
    Await(Web().Flush());

    const JsonValue expected = AccountState();
    WallClock::Advance(60);
    ComeBack();
    ExpectAccountState(expected);
    EXPECT_EQ(Managers::Time().AttendanceDay(), 9);
    EXPECT_EQ(Managers::Time().LastLoginTime(), start);
    EXPECT_EQ(Managers::Time().LastRewardTime(), start + 1h);
    EXPECT_EQ(Game().EquippedEquipments.size(), 6u);
    EXPECT_THAT(errors, IsEmpty());
}

// A spend sends the material at 0 and then its deletion, which removes the row. A relaunch then shows just the
// materials that were held before it, and a sign-in that mends another row gives none back, since no first upload of
// the account is in doubt. A server that keeps the rows at 0 instead gives them back at 0, and nothing more.
TEST_F(AccountTest, UsedUpMaterialsStayUsedUpThroughARelaunchAndASignInThatMendsAnotherRow) {
    struct Case {
        const char* device;
        std::optional<int> kept;
        // The table of which the last row goes missing on the server, if any.
        std::string_view table;
        bool keepsRowsAtZero = false;
    };
    for (const auto& [device, kept, table, keepsRowsAtZero] :
         {Case{"relaunch", {}, ""}, Case{"achievement", {}, "achievement"},
          Case{"upgrade", Define::ID_BRONZE_KEY, "userupgrade"}, Case{"zero", {}, "achievement", true}}) {
        NewPlayer(device, device);
        const auto starters = Game().ItemDictionary;
        ASSERT_EQ(starters.size(), 8u);
        for (const auto& [id, count] : starters)
            if (id != kept)
                Game().RemovMaterialItem(id, count);
        Await(Web().Flush());
        const JsonValue expected = AccountState();
        if (table == "achievement")
            DeleteOnServer(table, Game().Achievements.back().AchievementID);
        else if (table == "userupgrade")
            DeleteOnServer(table, Game().UserUpgrades.back().UserUpgradeID);
        for (const auto& [id, count] : starters)
            if (keepsRowsAtZero)
                server::Database(data.Path())
                    .Run("INSERT INTO records (account, family, key, body) SELECT id, 'item', ?, ? FROM accounts "
                         "WHERE name = ?",
                         id, fmt::format(R"({{"TemplateId":"{}","Count":0}})", id), std::string(device));

        ComeBack(device);
        if (keepsRowsAtZero)
            for (const auto& [id, count] : starters) {
                EXPECT_EQ(Game().ItemDictionary.At(id), 0) << id;
                Game().ItemDictionary.Erase(id);
            }
        ExpectAccountState(expected);
    }
}

TEST_F(AccountTest, ChangesToAnItemBeforeTheAnswerToItsCreateReachItsRow) {
    NewPlayer();
    const std::string key = Managers::Data().EquipDataDic.Last().DataId;
    const EquipmentPtr kept = Game().AddEquipment(key);
    const EquipmentPtr merged = Game().AddEquipment(key);
    for (int level = 2; level <= 4; ++level) {
        kept->SetInfo(level);
        Web().EquipmentUpdateFromWebServerDB(kept);
    }
    std::erase(Game().OwnedEquipments, merged);
    Await(Web().EquipmentDeleteFromWebServerDB(merged));

    const JsonValue expected = AccountState();
    ComeBack();
    ExpectAccountState(expected);
}

TEST_F(AccountTest, ASignInWithAnUnansweredReadChangesNothingAndCanBeTriedAgain) {
    NewPlayer();
    Game().SetGold(42);
    Await(Web().Flush());

    Launch();
    const JsonValue newGame = AccountState();
    FakeAnswers({{"item/read", R"([{"TemplateId": 50101, "Count": 1}])"}, {"character/read", ""}});
    const auto first = OnlineGame::SignIn("device");
    EXPECT_EQ(Await(OnlineGame::SignIn("device")), LoginResult::Ignored);
    EXPECT_EQ(Await(first), LoginResult::Failed);
    ExpectAccountState(newGame);

    World::Get<Http>().Responder = nullptr;
    Web().Flush();
    EXPECT_EQ(World::Get<Http>().InFlight(), 0u);
    EXPECT_EQ(Await(OnlineGame::SignIn("device")), LoginResult::Ready);
    EXPECT_EQ(Game().Gold(), 42);
}

TEST_F(AccountTest, AnAccountWhoseFirstUploadBrokeOffIsWholeAfterItsNextSignIn) {
    for (const int rowsPerTable : {0, 2}) {
        const std::string device = fmt::format("device{}", rowsPerTable);
        Launch(device);
        Await(OnlineGame::SignIn(device));
        const auto creation = Web().CreatePlayer(device);
        // From here on nothing reaches the server by itself, and then the first rows of each table do.
        std::map<std::string, std::vector<std::string>> uploads;
        World::Get<Http>().Responder = [&](const HttpRequest& request) {
            uploads[request.Url.substr(Web().BaseUrl.size() + 1)].push_back(request.Body);
            return HttpResponse{.Result = HttpResult::Success, .StatusCode = 200};
        };
        ASSERT_EQ(Await(creation), CreatePlayerResult::Created);
        Await(Web().WaitForWrites());
        World::Get<Http>().Responder = nullptr;
        ASSERT_EQ(uploads.size(), 14u);
        for (const auto& [path, rows] : uploads)
            for (int row = 0; row < rowsPerTable && row < std::ssize(rows); ++row)
                Await(RequestCore::Get().SendPostRequest(path, rows[row]));
        // A key is spent before the game ends, which writes its row whether or not its create arrived.
        Game().RemovMaterialItem(Define::ID_BRONZE_KEY, 1);
        Await(Web().WaitForWrites());
        const JsonValue held = AccountState();

        ComeBack(device);
        for (const char* table : {"Achievements", "Characters", "UserUpgrades", "UserDNAUpgrades", "ItemDictionary",
                                  "DicStageClearInfo", "DicStageClearSuperInfo", "DicMission"})
            EXPECT_EQ(AccountState().Member(table).Size(), held.Member(table).Size()) << table;
        EXPECT_EQ(Game().CurrentCharacter()->DataId, Define::CHARACTER_DEFAULT_ID);
        EXPECT_EQ(Game().EquippedEquipments.size(), 6u);
        // Each material that never reached the server comes as the new game has it, and the spent key stays spent.
        EXPECT_TRUE(AccountState().Member("ItemDictionary") == held.Member("ItemDictionary"));

        // The mended account is on the server now, so what is used up stays used up, also when a row goes missing.
        Game().RemovMaterialItem(Define::ID_SILVER_KEY, Game().ItemCount(Define::ID_SILVER_KEY));
        Game().AddEquipment(Managers::Data().EquipDataDic.Last().DataId);
        Await(Web().WaitForWrites());
        const JsonValue mended = AccountState();
        DeleteOnServer("achievement", Game().Achievements.back().AchievementID);
        ComeBack(device);
        ExpectAccountState(mended);
    }
}

TEST_F(AccountTest, WhatChangedWhileTheServerWasAwayFollowsItsNextAnswer) {
    NewPlayer();
    const EquipmentPtr merged = Game().AddEquipment("N00101");
    const EquipmentPtr raised = Game().AddEquipment("N00201");
    Await(Web().WaitForWrites());

    World::Get<Http>().Responder = [](const HttpRequest&) { return HttpResponse(); };
    Await(Game().MergeEquipment(merged, Game().AddEquipment("N00101"), Game().AddEquipment("N00101")));
    raised->LevelUp();
    Web().EquipmentUpdateFromWebServerDB(raised);
    Game().AddMaterialItem(Define::ID_GOLD, 5);
    Web().UserBasicUpdateFromWebServer();
    for (const int key : {Define::ID_BRONZE_KEY, Define::ID_SILVER_KEY})
        Game().RemovMaterialItem(key, Game().ItemCount(key));
    Await(Web().WaitForWrites());

    // The lost deletion must not wipe out this later grant, and only what was lost goes again.
    std::vector<std::string> sent;
    const Log::Listener listener([&](LogLevel, std::string_view line) {
        if (line.starts_with("[WebRequest"))
            sent.emplace_back(line);
    });
    World::Get<Http>().Responder = nullptr;
    Game().AddMaterialItem(Define::ID_SILVER_KEY, 2);
    Await(Web().WaitForWrites());
    EXPECT_THAT(sent, testing::Contains(testing::HasSubstr("/api/user/update")));
    EXPECT_THAT(sent, testing::Each(testing::Not(testing::HasSubstr("/api/attendance/create"))));
    // The missions' progress was never sent, and leaves with the quit.
    ExpectAccountAfterQuit();
}

// The server stores the creates of these items, but their answers, with the row ids, never arrive.
TEST_F(AccountTest, AnItemWhoseCreateLostItsAnswerIsHeldOnceThroughLevelMergeAndRelaunch) {
    NewPlayer();
    Await(Web().WaitForWrites());
    RequestCore& core = RequestCore::Get();
    core.TimeoutSeconds = 0.2f;
    slowMilliseconds = 500;
    const EquipmentPtr raised = Game().AddEquipment("N00201");
    const EquipmentPtr merged = Game().AddEquipment("N00101");
    const EquipmentPtr untouched = Game().AddEquipment("N00201");
    Await(Web().WaitForWrites());
    for (const EquipmentPtr& item : {raised, merged, untouched})
        ASSERT_EQ(item->OwnedEquipmentDbId, 0);
    slowMilliseconds = 0;
    core.TimeoutSeconds = 10;

    for (const EquipmentPtr& item : {raised, merged}) {
        item->LevelUp();
        Await(Web().EquipmentUpdateFromWebServerDB(item));
    }
    Await(Game().MergeEquipment(merged, Game().AddEquipment("N00101"), Game().AddEquipment("N00101")));
    // The create of the untouched item goes again, and finds its row.
    Await(Web().WaitForWrites());
    EXPECT_GT(raised->OwnedEquipmentDbId, 0);
    EXPECT_GT(untouched->OwnedEquipmentDbId, 0);
    ExpectAccountAfterQuit();
}

TEST_F(AccountTest, AHalfSentChangeOfCharacterLeavesOneCurrent) {
    NewPlayer();
    Character& chosen = *Game().Characters.back();
    chosen.isActivityCharacter = chosen.isCurrentCharacter = true;
    Web().CharacterUpdateFromWebServerDB(chosen);
    ComeBack();
    const auto& roster = Game().Characters;
    EXPECT_EQ(std::count_if(roster.begin(), roster.end(), [](const auto& each) { return each->isCurrentCharacter; }),
              1);
}

TEST_F(AccountTest, OddRowsAreSkippedOrMendedWithoutEndingTheSignIn) {
    Launch();
    const ErrorLines errors;
    const std::string key = Game().OwnedEquipments[0]->key;
    FakeAnswers({
        {"login/guest", R"({"success": true, "jwt": "token", "userName": "ann", "gold": 5000000000, "diamond": 5})"},
        {"item/read", R"([{"templateid": 50002, "Count": 2}, {"TemplateId": 50101, "Count": 1},
                          {"TemplateId": 50101, "Count": 3}, {"TemplateId": 50102, "Count": 0},
                          {"TemplateId": 50103, "Count": -5}, {"TemplateId": 50002, "Count": -9}])"},
        {"equipment/read",
         R"([{}, {"key": "unknown"}, {"Level": -4, "AttackBonus": 99999, "IsEquipped": true, "key": ")" + key +
             R"("}, {"Level": 2, "IsEquipped": true, "key": ")" + key + "\"}]"},
        {"mission/read",
         R"([{"missionTarget": "StageEnter", "Progress": 1}, {"missionTarget": "StageEnter", "Progress": 2}])"},
        {"attendance/read",
         R"([{"AttendanceIndex": 0, "IsRewarded": true}, {"AttendanceIndex": 31, "IsRewarded": true}])"},
        {"currentstage/read", R"({"StageIndex": 9999})"},
        {"character/read",
         R"([{"DataId": 5, "isCurrentCharacter": true}, {"DataId": 202017, "isCurrentCharacter": true,
              "isActivityCharacter": true}, {"DataId": 201004, "Star": 4, "isActivityCharacter": true}])"},
    });
    ASSERT_EQ(Await(OnlineGame::SignIn("device")), LoginResult::Ready);

    EXPECT_EQ(Game().Gold(), INT32_MAX);
    EXPECT_EQ(Game().Dia(), 7);
    // A row at 0 is held at 0, and so is a negative one. This device made no account, so a material without a row
    // was used up.
    EXPECT_EQ(Json::ToText(Game().ItemDictionary), R"({"50101":4,"50102":0,"50103":0})");
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("-5 of the material 50103"),
                                             testing::HasSubstr("-9 of the material 50002"), testing::_,
                                             testing::HasSubstr("no warden, which is left out: 5"),
                                             testing::HasSubstr("no warden, which is left out: 202017")));
    // Of two items worn in one slot, the later keeps it and the other is taken off.
    const auto& owned = Game().OwnedEquipments;
    ASSERT_EQ(owned.size(), 7u);
    const auto slot = Managers::Data().EquipDataDic.At(key).EquipmentType;
    EXPECT_EQ(Game().Equipped(slot)->Level, 2);
    EXPECT_EQ(std::ranges::count_if(owned,
                                    [&](const EquipmentPtr& item) {
                                        return item->IsEquipped && item->EquipmentData->EquipmentType == slot;
                                    }),
              1);
    EXPECT_EQ(std::ranges::count(owned, 1, &Equipment::Level), 6);
    EXPECT_LT(Game().GetEquipmentBonus().Attack, 99999);
    EXPECT_EQ(Game().DicMission.At(Define::MissionTarget::StageEnter).Progress, 1);
    EXPECT_THAT(Game().AttendanceReceived, testing::Each(false));
    EXPECT_EQ(Game().RebirthCountAds, 3);
    EXPECT_EQ(Game().CurrentStage.StageIndex, 1);
    // Only wardens are kept, and of them the unlocked one is current, since no other claims to be.
    const auto hero = Game().CurrentCharacter();
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->DataId, Define::CHARACTER_DEFAULT_ID);
    EXPECT_EQ(hero->ActiveSkillData.value().DataId, hero->EvolutionActivieSkill.at(2));
    EXPECT_TRUE(std::ranges::none_of(Game().Characters, [](const auto& each) { return each->DataId == 202017; }));
}

TEST_F(AccountTest, NamesAreNormalisedAndBadOnesRefused) {
    Launch();
    Await(OnlineGame::SignIn("device"));
    for (const char* name : {"", " \u3000", "\u200B", "Player", "far too long for a name"})
        EXPECT_EQ(Await(Web().CreatePlayer(name)), CreatePlayerResult::Refused) << name;

    const std::string typed = " E\u0301MAINTENANCE\u200B";
    const auto creation = Web().CreatePlayer(typed);
    EXPECT_EQ(Await(Web().CreatePlayer("second press")), CreatePlayerResult::Ignored);
    EXPECT_EQ(Await(creation), CreatePlayerResult::Created);
    EXPECT_EQ(Game().UserName, typed);
    ComeBack();
    EXPECT_EQ(Game().UserName, " \u00E9maintenance");
}

TEST_F(AccountTest, TheWebAccountProvesItselfAndIsStoppedByABan) {
    Launch();
    AuthResult account;
    Managers::Auth().TryWebAccountLogin([&](const AuthResult& result) { account = result; });
    RunFrame();
    ASSERT_EQ(Await(Web().OnLoginSucess(account)), LoginResult::Ready);
    Await(Web().CreatePlayer("ann"));
    Await(Web().SignOut());
    EXPECT_EQ(World::Get<ProtectedStore>().GetString("jwtToken", "absent"), "");

    EXPECT_EQ(Await(Web().OnLoginSucess({account.providerType, account.uniqueId, "guess"})), LoginResult::Failed);
    admin.Ban("ann");
    EXPECT_EQ(Await(Web().OnLoginSucess(account)), LoginResult::Banned);
    EXPECT_EQ(Managers::Jwt(), "");
}

TEST_F(AccountTest, MaintenanceAndANewVersionRaiseTheirNotices) {
    Launch();
    std::vector<WebNotice> notices;
    Web().OnNotice.Subscribe(nullptr, [&](WebNotice kind) { notices.push_back(kind); });
    admin.SetMaintenance(true);
    EXPECT_EQ(Await(OnlineGame::SignIn("device")), LoginResult::Failed);
    admin.SetMaintenance(false);
    for (const std::string_view version : {Device::AppVersion(), std::string_view("99.0")}) {
        admin.SetVersion(std::string(version));
        EXPECT_EQ(Await(OnlineGame::SignIn("device")), LoginResult::Ready);
        Await(Web().WaitForWrites());
    }
    EXPECT_THAT(notices, testing::ElementsAre(WebNotice::Maintenance, WebNotice::NewVersion));
}

TEST_F(AccountTest, ADeletedAccountStartsOver) {
    NewPlayer();
    // A second tap while the first is on its way, and so are the new player's writes, which are refused unseen.
    const ErrorLines errors;
    const auto first = Web().UserDeleteFromWebServerDB();
    Await(Web().UserDeleteFromWebServerDB());
    Await(first);
    EXPECT_EQ(Managers::Jwt(), "");
    EXPECT_THAT(errors, testing::Each(testing::Not(testing::HasSubstr("401"))));
    NewPlayer();
}

TEST_F(AccountTest, AMailPaysOnceAndTheRankingShowsThePlayer) {
    NewPlayer();
    const int dia = Game().Dia();
    const auto mail = Await(Web().ReadMailbox()).value().at(0);
    EXPECT_EQ(Game().MailUnclaimedCount(), 1);
    EXPECT_GT(mail.DueDate, WallClock::Now());
    Web().ClaimMail(mail);
    EXPECT_FALSE(Await(Web().ClaimMail(mail)));
    EXPECT_EQ(Game().Dia(), dia + mail.RewardItemCount);
    EXPECT_TRUE(Await(Web().RemoveReadMails()));
    EXPECT_THAT(Await(Web().ReadMailbox()).value(), IsEmpty());

    EXPECT_EQ(Await(Web().ReadOwnRank(WebPacket::RankingType::Level)), 1);
    const auto first = Await(Web().ReadRanking(WebPacket::RankingType::Level)).value().at(0);
    EXPECT_EQ(first.username, "ann");
    EXPECT_EQ(first.CharacterIcon, Game().CurrentCharacter()->Icon);
}

TEST_F(AccountTest, TheServerTakesTheBulkCallsToo) {
    const ErrorLines errors;
    NewPlayer();
    Await(Web().WaitForWrites());
    BulkCalls::CurrentStageCreateSaveFromWebServerDB();
    BulkCalls::CurrentStageSuperSaveFromWebServer();
    BulkCalls::RankingSaveFromWebServer();
    BulkCalls::EquippedEquipmentsSaveFromWebServer();
    BulkCalls::ItemDeleteFromWebServerDB();
    BulkCalls::ItemUpdateFromWebServerDB();
    Await(Web().WaitForWrites());
    Await(BulkCalls::UserInventoryReadFromWebServer());

    const auto items = Game().OwnedEquipments;
    items[2]->LevelUp();
    EXPECT_TRUE(Await(BulkCalls::EquipmentsUpdateBatchToWebServerDB({items[2]}, {})));
    const auto spare = [&] { return Game().AddEquipment(items[0]->key); };
    const std::array spares{spare(), spare(), spare(), spare()};
    Await(Web().WaitForWrites());
    Await(BulkCalls::OnSynthesisConfirmedAsync(items[0], spares[0], items[0]->key, 2));
    EXPECT_EQ(Web().LastBatchAppliedOpIds.size(), 3u);
    // The second is gone already, so the third stays.
    Await(BulkCalls::EquipmentDeleteFromWebServerDB(spares[1], spares[0], spares[2]));
    BulkCalls::EquipmentApply(Await(RequestCore::Get().SendPostRequest("api/user/readEquippedEquipment")));
    EXPECT_EQ(BulkCalls::BuildLocalRows().size(), items.size() + 2);
    EXPECT_EQ(Await(BulkCalls::ItemReadRawFromWebServerDbAsync()).size(), Game().ItemDictionary.size());

    const JsonValue expected = AccountState();
    ComeBack();
    ExpectAccountState(expected);
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
