// What the game state tells the server.

#include "engine/core/Json.h"
#include "engine/http/Http.h"
#include "net/WebManager.h"
#include "support/GameFixture.h"

using namespace Define;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Signed in by a token, with a responder in the network's place that records each request and
// answers it with success.
struct SyncTest : GameFixture {
    SyncTest() {
        Managers::SetJwt("token");
        World::Get<Http>().Responder = [this](const HttpRequest& request) {
            Requests.push_back(request);
            return HttpResponse{.Result = HttpResult::Success, .StatusCode = 200, .Body = R"({"success":true})"};
        };
    }

    // Lets everything go out, and gives each request to that table as its action and one member of its body.
    std::vector<std::string> SentTo(std::string_view table, std::string_view member) const {
        // Requests go out over time, and two seconds are enough even for the 30 attendance updates
        // of a new day. The list is not emptied, so later calls still see earlier traffic.
        RunSeconds(2);
        std::vector<std::string> lines;
        // A request to /api/item/update whose body has a Count of 0 becomes "update 0".
        for (const HttpRequest& request : Requests)
            if (Strings::Contains(request.Url, fmt::format("/api/{}/", table)))
                lines.push_back(fmt::format("{} {}", Strings::Split(request.Url, '/').back(),
                                            JsonValue::Parse(request.Body)->Member(member).Dump()));
        return lines;
    }

    std::vector<HttpRequest> Requests;
};

TEST_F(SyncTest, TheGameStateSendsNothingWithoutAToken) {
    Managers::SetJwt("");
    Game().RemovMaterialItem(ID_BRONZE_KEY, 10);
    Game().DoGacha(GachaType::CommonGacha);
    Game().SetNextStage();
    RunSeconds(1);
    EXPECT_TRUE(Requests.empty());
}

TEST_F(SyncTest, ANewAccountInheritsNoDaysOrHoursFromTheDevice) {
    // Another account played on this device an hour ago.
    Time().SetAttendanceDay(12);
    Time().SetLastLoginTime(WallClock::Now());
    Time().SetLastRewardTime(WallClock::Now());
    Time().SetLastGeneratedStaminaTime(WallClock::Now());
    // An hour makes the times set above stale, so a time less than a minute old can only come from
    // creating the player.
    WallClock::Advance(3600);
    Managers::Web().CreatePlayer("Newcomer");
    EXPECT_THAT(SentTo("refreshcount", "AttendanceDay"), ElementsAre("create 1"));
    const auto now = WallClock::Now();
    for (const WallTime time : {Time().LastLoginTime(), Time().LastRewardTime(), Time().LastGeneratedStaminaTime()})
        EXPECT_LT(now - time, std::chrono::minutes(1));
}

TEST_F(SyncTest, AGrantRightAfterTheLastWasSpentIsNotDeleted) {
    Game().RemovMaterialItem(ID_BRONZE_KEY, 10);
    Game().AddMaterialItem(ID_BRONZE_KEY, 3);
    Game().AddMaterialItem(ID_GOLD, 100);
    // The order is what counts: with the delete sent last, the server would lose the 3 new keys.
    // The gold adds no line, as it does not go to this table.
    EXPECT_THAT(SentTo("item", "Count"), ElementsAre("update 0", "delete 0", "update 3"));
    EXPECT_EQ(Game().ItemCount(ID_BRONZE_KEY), 3);
}

TEST_F(SyncTest, EquippingAndMergingKeepTheServersSlotRight) {
    const EquipmentPtr old = Game().Equipped(EquipmentType::Ring);
    const EquipmentPtr ring = Game().AddEquipment(RING_DEFAULT_ID);
    Game().EquipItem(EquipmentType::Ring, ring);
    const auto merge = Game().MergeEquipment(ring, old);
    EXPECT_FALSE(merge.IsDone());
    // The first merge is still waiting, so a second one with the same two items gives null and
    // sends nothing.
    EXPECT_EQ(Game().MergeEquipment(ring, old).Result(), nullptr);

    // The first three come from adding the ring and swapping it with the old one. The merge then
    // creates its result as equipped before it deletes the two items it used up.
    EXPECT_THAT(SentTo("equipment", "IsEquipped"), ElementsAre("create false", "update false", "update true",
                                                               "create true", "delete true", "delete false"));
    EXPECT_EQ(merge.Result(), Game().Equipped(EquipmentType::Ring));
}

TEST_F(SyncTest, ADayChangeIsSentOnceEvenIfCheckedAgainBeforeTheAnswers) {
    // Day 34 is the last one, so the next is 1 and the 30 reward marks are cleared as well.
    Time().SetAttendanceDay(34);
    WallClock::Advance(25 * 3600);
    Time().CheckAttendance();
    Time().CheckAttendance();
    EXPECT_THAT(SentTo("refreshcount", "AttendanceDay"), ElementsAre("update 1"));
    EXPECT_THAT(SentTo("attendance", "IsRewarded"),
                testing::ElementsAreArray(std::vector<std::string>(30, "update false")));
    EXPECT_EQ(SentTo("mission", "Progress").size(), 11u);
    EXPECT_EQ(SentTo("lasttime", "LastLoginTime").size(), 1u);
    EXPECT_THAT(Errors, IsEmpty());
}

} // namespace
