/*
 * Sends real requests to a small web site run by the test and checks answers, failures, downloads
 * and the order of arrival. Most tests send, wait for the transfers and then run a frame before
 * they look. The site also notes its visits, which shows what truly reached it, even after the
 * world has ended.
 */
#include "engine/core/Strings.h"
#include "engine/http/Http.h"
#include "engine/scene/World.h"
#include "platform/Files.h"
#include "web/WebSite.h"

#include <gtest/gtest.h>

namespace {

struct HttpTest : testing::Test {
    HttpTest() {
        // The site's certificate has to be accepted first, or its HTTPS pages would fail as the
        // stranger's does below.
        http.Trust(site.Certificate());
        site.Put("/hello", {"hello"});
        site.Put("/slow", {.DelayMilliseconds = 150});
        site.Put("/cut", {.Body = std::string(5000, 'x'), .IsCutOff = true});
    }

    // Waiting runs no frame, so one follows to let the world deal with the finished transfers.
    void Settle() {
        http.WaitForTransfers();
        world->RunFrame(0.02f);
    }

    HttpResponse Fetch(HttpRequest request) {
        const auto task = http.Send(std::move(request));
        // Even a quick answer must not be there yet when Send returns.
        EXPECT_FALSE(task.IsDone());
        Settle();
        return task.Result();
    }

    WebSite site;
    // Optional so that a test can end the world early; http dangles from then on. It stands after
    // site, so at the end the world goes first and the site is still there to answer.
    std::optional<World> world{std::in_place};
    Http& http = World::Get<Http>();
};

struct Shopper : Component {
    Task<> Buy(std::string url, std::string* receipt) {
        HttpRequest request{.Url = url};
        auto sent = World::Get<Http>().Send(request);
        // The code below reads Suffix through this component, so the component must still exist
        // when the answer comes, even if its node was destroyed in the meantime. The url is taken
        // by value for the same reason.
        auto response = co_await sent;
        *receipt = response.Body + Suffix;
    }

    std::string Suffix = ", with a suffix long enough to live on the heap";
};

TEST_F(HttpTest, SendsTheRequestAndReusesTheConnection) {
    EXPECT_EQ(Fetch({.Url = site.Url("/hello")}).Body, "hello");
    EXPECT_TRUE(Fetch({"DELETE", site.Url("/hello"), {"Authorization: Bearer x"}, "{}"}).Succeeded());

    const auto visits = site.Visits();
    ASSERT_EQ(visits.size(), 2u);
    EXPECT_EQ(visits[1].Line, "DELETE /hello {}");
    EXPECT_EQ(visits[1].Authorization, "Bearer x");
    // The same client port on both visits shows that one connection carried both requests.
    EXPECT_EQ(visits[1].ClientPort, visits[0].ClientPort);
    EXPECT_EQ(http.InFlight(), 0u);
}

TEST_F(HttpTest, TellsTheKindsOfFailureApart) {
    using enum HttpResult;
    const WebSite stranger;
    // A status of 0 means that no answer arrived. The cut page had already sent its 200 before it
    // broke off, so the status alone does not tell success. Hello has 5 bytes against a limit of
    // 4, and the slow page needs 150 milliseconds against 30. The same site under another host
    // name is refused, as is a URL that is not for the web.
    const std::tuple<HttpRequest, HttpResult, int> cases[] = {
        {{.Url = site.Url("/missing")}, ProtocolError, 404},
        {{.Url = site.Url("/slow"), .TimeoutSeconds = 0.03f}, ConnectionError, 0},
        {{.Url = site.Url("/cut")}, ConnectionError, 200},
        {{.Url = site.Url("/hello"), .MaxBytes = 4}, DataProcessingError, 200},
        {{.Url = site.Url("/hello"), .File = "/no/such/folder"}, DataProcessingError, 200},
        {{.Url = stranger.Url("/hello")}, ConnectionError, 0},
        {{.Url = Strings::ReplaceAll(site.Url("/hello"), "localhost", "other.localhost")}, ConnectionError, 0},
        {{.Url = "file:///etc/passwd"}, ConnectionError, 0},
    };
    for (const auto& [request, result, status] : cases) {
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.Result, result) << request.Url << ": " << response.Error;
        EXPECT_EQ(response.StatusCode, status) << request.Url;
        EXPECT_FALSE(response.Error.empty()) << request.Url;
    }
    // The stranger must not have received even the request line, since its certificate was never
    // accepted.
    EXPECT_TRUE(stranger.Visits().empty());
}

TEST_F(HttpTest, DownloadsToAFileAndKeepsNoHalfOfOne) {
    const TemporaryFolder folder;
    const auto progress = std::make_shared<HttpProgress>();
    Fetch({.Url = site.Url("/hello"), .File = folder.Path() / "whole", .Progress = progress});
    Fetch({.Url = site.Url("/cut"), .File = folder.Path() / "half"});

    EXPECT_EQ(Files::Read(folder.Path() / "whole"), "hello");
    EXPECT_EQ(progress->ReceivedBytes, 5);
    EXPECT_FALSE(Files::Exists(folder.Path() / "half"));
}

TEST_F(HttpTest, ATaskOutlivesItsNodeButACallbackDoesNot) {
    Node& node = Node::Create("Shop");
    std::string receipt;
    // The task is dropped here and the node destroyed before the answer, yet the coroutine has to
    // finish. The callback sent with the node must not run at all.
    node.Add<Shopper>().Buy(site.Url("/hello"), &receipt);
    http.Send({.Url = site.Url("/hello")}, &node, [](const HttpResponse&) { ADD_FAILURE(); });
    node.Destroy();
    Settle();
    EXPECT_TRUE(receipt.starts_with("hello, with"));
}

TEST_F(HttpTest, OrderedRequestsArriveInOrderEvenWhenTheGameQuits) {
    std::string receipt;
    Node::Create("Shop").Add<Shopper>().Buy(site.Url("/missing"), &receipt);
    // Both share a lane, so the second has to wait for the slow first one, although it would be
    // answered sooner by itself.
    http.Send({.Method = "POST", .Url = site.Url("/slow"), .Body = "1", .Lane = "shop"});
    http.Send({.Method = "POST", .Url = site.Url("/hello"), .Body = "2", .Lane = "shop"});
    // Ends the world with all three requests still open; the two in the lane must be delivered
    // nevertheless.
    world.reset();

    auto visits = site.Visits();
    // The GET is in no lane, so nothing is asserted about its arrival.
    std::erase_if(visits, [](const auto& visit) { return visit.Line.starts_with("GET"); });
    ASSERT_EQ(visits.size(), 2u);
    EXPECT_EQ(visits[0].Line, "POST /slow 1");
    // A resumed Shopper would have written at least its suffix, so an empty receipt shows that it
    // was not resumed.
    EXPECT_EQ(receipt, "");
}

} // namespace
