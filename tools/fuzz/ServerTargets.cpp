// Both ends of the line to the game server, fed with damaged copies of a real exchange.

#include "engine/core/JsonValue.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "engine/http/Http.h"
#include "framework/Managers.h"
#include "fuzz/Target.h"
#include "net/BulkCalls.h"
#include "net/WebManager.h"
#include "platform/Crypto.h"
#include "platform/Device.h"
#include "server/Api.h"
#include "server/Secrets.h"
#include "state/GameManager.h"

namespace {

// The status is not kept, so a replay has to choose its own.
struct Exchange {
    HttpRequest Request;
    std::string Answer;
};

// The last request to each address, and its answer.
using Recording = std::map<std::string, Exchange>;

// Turns a client's request into the form that the server's Api takes. A URL ending in
// /api/x?type=Y gives the path /api/x and the type Y. Without a query the path is the whole
// target. A URL without /api/ makes substr throw.
server::Request AsServerSeesIt(const HttpRequest& request) {
    const std::string target = request.Url.substr(request.Url.find("/api/"));
    const size_t query = target.find("?type=");
    server::Request seen{.method = request.Method, .path = target.substr(0, query), .body = request.Body};
    if (query != std::string::npos)
        seen.type = target.substr(target.find('=') + 1);
    for (const std::string& header : request.Headers)
        if (header.starts_with("Authorization: "))
            seen.authorization = header.substr(header.find(' ') + 1);
    return seen;
}

// Runs the game until the task is done, since its answer arrives while frames pass. Result is read
// only after that, and a task that never finishes fails the playtest.
template <class T>
T Finish(Playtest& game, const Task<T>& task) {
    if (!game.RunUntil([&] { return task.IsDone(); }))
        Playtest::Fail("a request never ends");
    return task.Result();
}

LoginResult SignInAsGuest(Playtest& game) {
    return Finish(game, Managers::Web().OnLoginSucess({Define::EProviderType::Guest, World::Get<Device>().UniqueId()}));
}

// Plays a little against the local server's own data, without the wire in between.
Recording RecordExchanges(Fuzzing& fuzzing) {
    const auto folder = fuzzing.Game.Setup.Launch.DataFolder / "server";
    const auto now = [] { return WallClock::Now().time_since_epoch().count(); };
    server::Api api(folder, server::LoadSecrets(folder).signingKey, now, Crypto::RandomHex);
    Recording recording;
    // The responder refers to api and recording, which are locals here, so it must be taken out
    // before this function returns.
    World::Get<Http>().Responder = [&](const HttpRequest& request) {
        const server::Response response = api.Answer(AsServerSeesIt(request));
        // The key is the whole URL with its query, so each ranking type has an entry of its own,
        // and a repeated call replaces the earlier one.
        recording[request.Url] = {request, response.body};
        return HttpResponse{.Result = HttpResult::Success, .StatusCode = response.status, .Body = response.body};
    };

    fuzzing.StartAccount();
    SignInAsGuest(fuzzing.Game);
    WebManager& web = Managers::Web();
    const auto mails = Finish(fuzzing.Game, web.ReadMailbox());
    // Needs at least one mail, which the mail command of StartAccount sends. With an empty mailbox
    // at(0) throws.
    web.ClaimMail(mails.value().at(0));
    for (const auto type : EnumValues<WebPacket::RankingType>()) {
        web.ReadRanking(type);
        web.ReadOwnRank(type);
    }
    // The calls below use the pieces 0 to 3, so the account must own at least four.
    const auto& gear = Managers::Game().OwnedEquipments;
    BulkCalls::EquipmentsUpdateBatchToWebServerDB({gear[0]}, {gear[1]});
    BulkCalls::EquipmentsUpdateBatchToWebServerDB_V2({gear[1]}, {gear[2]});
    BulkCalls::EquippedEquipmentsSaveFromWebServer();
    BulkCalls::RankingSaveFromWebServer();
    web.EquipmentDeleteFromWebServerDB(gear[3]);
    web.RemoveReadMails();
    // The calls since the mailbox are not awaited one by one. Waiting for the flush lets them be
    // answered while the responder is still in place.
    Finish(fuzzing.Game, web.Flush());
    World::Get<Http>().Responder = nullptr;
    return recording;
}

} // namespace

FUZZ_TARGET("answers") {
    const Recording recording = RecordExchanges(fuzzing);
    World::Get<Http>().Responder = [&](const HttpRequest& request) {
        const auto known = recording.find(request.Url);
        // An address that was never recorded gets a bare success. Two answers in three go out
        // unchanged. A damaged one that no longer parses is used one time in twenty, and otherwise
        // the whole body is sent instead.
        std::string body = known == recording.end() ? R"({"success":true})" : known->second.Answer;
        // A sign-in takes sixteen answers, and ends at the first that is no JSON.
        if (fuzzing.Chance.OneIn(3))
            if (std::string damaged = fuzzing.Damage(body); JsonValue::Parse(damaged) || fuzzing.Chance.OneIn(20))
                body = std::move(damaged);
        return HttpResponse{.Result = HttpResult::Success, .StatusCode = 200, .Body = std::move(body)};
    };
    while (fuzzing.Next()) {
        // As the title does it.
        Managers::Clear();
        World::Current().DestroyScene();
        // Token and save of the previous case go before Init, so that every sign-in starts as a
        // new one.
        Managers::SetJwt("");
        Managers::Game().DeleteSaveFile();
        Managers::Game().Init();

        const bool isSignedIn = SignInAsGuest(fuzzing.Game) == LoginResult::Ready;
        fuzzing.CountAccepted(isSignedIn);
        if (isSignedIn)
            fuzzing.VisitLobby();
    }
    World::Get<Http>().Responder = nullptr;
}

// These go over the wire, to the game's own server on the loopback address.
FUZZ_TARGET("requests") {
    // RecordExchanges has removed its responder by the time it returns, so the requests sent below
    // are no longer answered in the process.
    const Recording recording = RecordExchanges(fuzzing);
    Mutator& chance = fuzzing.Chance;
    while (fuzzing.Next()) {
        // A copy, so that the recording stays whole for later cases. One case in ten swaps in the
        // body of another request, about one in eleven damages the last header, and the rest
        // damage the body.
        HttpRequest request = chance.Pick(recording).second.Request;
        if (chance.OneIn(10))
            request.Body = chance.Pick(recording).second.Request.Body;
        else if (chance.OneIn(10))
            request.Headers.back() = Strings::ReplaceAll(fuzzing.Damage(request.Headers.back()), "\n", "");
        else
            request.Body = fuzzing.Damage(request.Body);

        const HttpResponse response = Finish(fuzzing.Game, World::Get<Http>().Send(request));
        // A refusal such as 400 is a proper answer as long as its body is JSON. No status at all,
        // a status from 500 up or a body that does not parse is a failure.
        if (response.StatusCode == 0 || response.StatusCode >= 500 || !JsonValue::Parse(response.Body))
            Playtest::Fail("{} answers {} {} to {}", request.Url, response.StatusCode, response.Error, request.Body);
        fuzzing.CountAccepted(response.Succeeded());
    }
}
