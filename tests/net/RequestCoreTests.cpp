/*
 * Checks how RequestCore reports answers and failures, against a WebSite whose pages the tests set
 * by path. A request is sent, frames run until its Task ends, and the Reply is compared along with
 * the notices WebManager raised meanwhile. The two ways of sending are expected to raise notices
 * in different cases. The later tests cover the order of writes, the wait for them at a quit, and
 * what reaches the log.
 */
#include "net/RequestCore.h"

#include "engine/Frames.h"
#include "framework/Managers.h"
#include "net/Online.h"
#include "net/WebManager.h"
#include "platform/Device.h"
#include "web/WebSite.h"

#include <gmock/gmock.h>

namespace {

using Notices = std::vector<WebNotice>;
constexpr WebNotice OFFLINE = WebNotice::NoConnection;
constexpr WebNotice CLOSED = WebNotice::Maintenance;

class RequestCoreTest : public testing::Test {
protected:
    RequestCoreTest() {
        World::Get<Http>().Trust(site.Certificate());
        web.BaseUrl = site.Url();
        web.OnNotice.Subscribe(nullptr, [this](WebNotice kind) { notices.push_back(kind); });
    }

    // "value" or "empty" for an answer that arrived, else "failed"; and the notices that it raised.
    using Outcome = std::pair<std::string, Notices>;
    // Taking the notices out leaves the list empty, so the next outcome holds only what was raised
    // since.
    Outcome OutcomeOf(const Task<Reply>& request) {
        const Reply reply = Await(request);
        return {!reply.HasArrived ? "failed" : reply.Value.IsNull() ? "empty" : "value", std::exchange(notices, {})};
    }

    void ExpectOutcomes(const Outcome& unawaited, const Outcome& awaited, const std::string& path = "api/x/read") {
        EXPECT_EQ(OutcomeOf(core.SendPostRequest(path)), unawaited);
        EXPECT_EQ(OutcomeOf(core.SendPostRequestAsync(path)), awaited);
    }

    // The order matters: the world must exist before the two references are bound, and as members
    // are destroyed in reverse, the site outlives the world that sends to it.
    WebSite site;
    World world;
    WebManager& web = Managers::Web();
    RequestCore& core = RequestCore::Get();
    Notices notices;
};

// In each row the first outcome is for SendPostRequest, the second for SendPostRequestAsync. A
// maintenance message with status 200 gives the first its value but fails the second with CLOSED.
// In the userName a\"maintenance the word follows an escaped quote, so it is not taken for a whole
// string and raises nothing.
TEST_F(RequestCoreTest, EachKindOfAnswerEndsAsTheFailureMatrixSays) {
    const Outcome value{"value", {}}, empty{"empty", {}}, failed{"failed", {}};
    const Outcome offline{"failed", {OFFLINE}}, closed{"failed", {CLOSED}};
    const std::tuple<WebSite::Page, Outcome, Outcome> cases[] = {
        {{"{}"}, value, value},
        {{"17"}, value, value},
        {{""}, empty, empty},
        {{"null"}, empty, empty},
        {{"{\"success\": tr"}, value, value},
        {{"<html>"}, failed, failed},
        {{R"({"success": false, "IsBanned": true, "message": "maintenance"})", 403}, failed, failed},
        {{"{}", 401}, failed, failed},
        {{"{}", 500}, failed, failed},
        {{"{}", 403}, closed, failed},
        {{"{}", 404}, closed, failed},
        {{"{}", 503}, failed, closed},
        {{"down for maintenance", 500}, failed, closed},
        {{R"({"success": true, "message": "maintenance"})"}, value, closed},
        {{R"({"success": true, "userName": "a\"maintenance"})"}, value, value},
        {{R"({"success": false, "userName": "maintenance"})"}, value, closed},
        {{R"({"success": true, "userName": "maintenance", "message": "maintenance"})"}, value, closed},
    };
    for (const auto& [page, unawaited, awaited] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", page.Status, page.Body));
        site.Put("/api/x/read", page);
        ExpectOutcomes(unawaited, awaited);
    }
}

TEST_F(RequestCoreTest, NoAnswerAtAllIsShownToThePlayer) {
    const Outcome offline{"failed", {OFFLINE}}, closed{"failed", {CLOSED}};
    site.Put("/api/x/read", {"{}"});
    {
        SCOPED_TRACE("untrusted certificate");
        const WebSite stranger;
        const std::string trusted = std::exchange(web.BaseUrl, stranger.Url());
        ExpectOutcomes(closed, closed);
        EXPECT_TRUE(stranger.Visits().empty());
        web.BaseUrl = trusted;
    }
    {
        SCOPED_TRACE("time-out");
        core.TimeoutSeconds = core.AsyncTimeoutSeconds = 0.05f;
        // The answer takes 400 ms against a limit of 50 ms, so both ways of sending give up first.
        site.Put("/api/slow/read", {.Body = "{}", .DelayMilliseconds = 400});
        ExpectOutcomes(closed, closed, "api/slow/read");
    }
    // With a network, the connection notice would close as it opens: the server is what cannot be reached.
    web.BaseUrl = "https://localhost:1";
    ExpectOutcomes(closed, closed);
    World::Get<Device>().ForcedReachability = Reachability::NotReachable;
    ExpectOutcomes(offline, offline);
}

TEST_F(RequestCoreTest, ABurstOfFailuresRaisesOneNoticeUntilItsPopupCloses) {
    std::optional<Object> popup;
    // HoldNotice ties the notice to the popup object. While that lives, further failures of the
    // kind stay quiet; resetting it lets the next one through, which makes two in total.
    web.OnNotice.Subscribe(nullptr, [&](WebNotice kind) { web.HoldNotice(kind, &popup.emplace()); });
    for (int i = 0; i < 14; ++i)
        core.SendPostRequest("api/missing/read");
    Await(web.WaitForWrites());
    EXPECT_EQ(notices, Notices{CLOSED});
    popup.reset();
    Await(core.SendPostRequest("api/missing/read"));
    EXPECT_EQ(notices.size(), 2u);
}

// Sent in turn, the eight updates take 8 x 150 = 1200 ms, longer than the one second limit. The
// delete, queued behind them on the same table, still arrives, so a request's time must count from
// its sending and not from its queueing.
TEST_F(RequestCoreTest, WritesToATableKeepTheirOrderAndWaitingCostsThemNoTime) {
    site.Put("/api/item/update", {.Body = "{}", .DelayMilliseconds = 150});
    site.Put("/api/item/delete", {"{}"});
    core.TimeoutSeconds = 1;
    for (int i = 0; i < 8; ++i)
        core.SendPostRequest("api/item/update", std::to_string(i), "");
    EXPECT_TRUE(Await(core.SendPostRequest("api/item/delete", "8", "abc")).HasArrived);

    const auto visits = site.Visits();
    ASSERT_EQ(visits.size(), 9u);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(visits[i].Line + visits[i].Authorization, fmt::format("POST /api/item/update {}", i));
    EXPECT_EQ(visits[8].Line, "DELETE /api/item/delete 8");
    EXPECT_EQ(visits[8].Authorization, "Bearer abc");
}

// The wait ends between two and four seconds of frames while the write is still unanswered, so a
// limit ends it and not the reply. This needs the frames to run faster than the server's 1500 ms.
TEST_F(RequestCoreTest, AQuitDoesNotWaitForASilentServer) {
    site.Put("/api/item/update", {.Body = "{}", .DelayMilliseconds = 1500});
    const auto write = core.SendPostRequest("api/item/update");
    const auto waiting = web.WaitForWrites();
    RunSeconds(2);
    EXPECT_FALSE(waiting.IsDone());
    RunSeconds(2);
    EXPECT_TRUE(waiting.IsDone());
    EXPECT_FALSE(write.IsDone());
}

TEST_F(RequestCoreTest, NoLogLineHoldsAToken) {
    std::string log;
    const Log::Listener listener([&](LogLevel, std::string_view line) { log += line; });
    Managers::SetJwt("SECRET-held");
    for (const char* body : {R"({"jwt":"SECRET","gold":1})", R"({"JWT" : "a\"SECRET"})", R"({"jwt": "SECRET)",
                             R"({"message": "bad token SECRET-held"})"}) {
        for (const int status : {200, 500}) {
            site.Put("/api/x/read", {body, status});
            Await(core.SendPostRequest("api/x/read"));
            Await(core.SendPostRequestAsync("api/x/read"));
        }
    }
    // Finding the masked line proves that bodies are logged at all, without which the next check
    // would pass on an empty log. SECRET also begins the held token, so one search covers both.
    EXPECT_THAT(log, testing::HasSubstr(R"({"jwt":"***","gold":1})"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("SECRET")));
}

} // namespace
