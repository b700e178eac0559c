#include "net/RequestCore.h"

#include "engine/core/Clock.h"
#include "engine/http/Http.h"
#include "engine/scene/World.h"
#include "framework/Managers.h"
#include "net/PartialJson.h"
#include "net/WebManager.h"

namespace {

constexpr std::string_view MASK = "***";

std::string UrlOf(const std::string& path) {
    WebManager& web = Managers::Web();
    if (web.BaseUrl.empty())
        web.Init();
    return web.BaseUrl + "/" + path;
}

const char* VerbOf(const std::string& path) {
    return Strings::Contains(path, "delete") ? "DELETE" : "POST";
}

// The word after "api/". A login reads the user's record, so it queues behind the writes to that.
std::string LaneOf(const std::string& path) {
    const auto words = Strings::Split(path, '/');
    const std::string_view table = words.size() > 1 ? words[1] : path;
    return std::string(table == "account" ? "user" : table);
}

// Hides the text of every member of that lower-case name. It works on the raw body, which may be cut off or malformed.
std::string MaskMember(const std::string& body, std::string_view name) {
    const std::string lower = Strings::ToLower(body);
    const std::string key = fmt::format("\"{}\"", name);
    std::string masked;
    size_t copied = 0;
    for (size_t at = lower.find(key); at != std::string::npos; at = lower.find(key, std::max(copied, at + 1))) {
        const size_t quote = body.find_first_not_of(": \t\r\n", at + key.size());
        if (quote == std::string::npos || body[quote] != '"')
            continue;
        masked.append(body, copied, quote + 1 - copied).append(MASK);
        for (copied = quote + 1; copied < body.size() && body[copied] != '"';)
            copied = std::min(body.size(), copied + (body[copied] == '\\' ? 2 : 1));
    }
    return masked.append(body, copied);
}

std::string WithoutTokens(const std::string& body, const std::string& sentToken) {
    const std::string masked = MaskMember(body, "jwt");
    return sentToken.empty() ? masked : Strings::ReplaceAll(masked, sentToken, MASK);
}

// A player may call themselves anything, so the word does not count in the name of an accepted account.
bool SaysMaintenance(const HttpResponse& response) {
    constexpr std::string_view WORD = "maintenance";
    if (response.StatusCode == 503)
        return true;
    if (!Strings::Contains(response.Body, WORD))
        return false;
    const Reply reply{.Value = JsonValue::Parse(response.Body).value_or(JsonValue())};
    return !response.Succeeded() || !reply.Succeeded() ||
           Strings::Contains(MaskMember(response.Body, "username"), WORD);
}

// What each path logs as it reads an answer.
struct ReadLines {
    const char* Empty;
    const char* Null;
    const char* Parsed;
    // Before each error that reading got over; the rest of the text is still read.
    const char* ReadError;
    // An answer of which nothing at all can be read.
    const char* Unreadable;
};

constexpr ReadLines UNAWAITED_LINES = {"Response is empty or null.", "Deserialized response object is null.",
                                       "Deserialized response object: {}",
                                       "JSON Serialization Error: ", "JSON Serialization Error: {} | Response: {}"};
constexpr ReadLines AWAITED_LINES = {"응답이 비어있습니다.", "파싱된 객체가 null입니다.", "[파싱 완료] {}",
                                     "[JSON 파싱 오류] ", "[JSON 직렬화 예외] {} | 원문: {}"};

// A damaged answer gives what can be read of it, as a record would be partly filled. The parser's complaint names
// only the place, never the text, which may hold a token.
Reply ReadBody(const HttpResponse& response, const ReadLines& lines, const std::string& sentToken) {
    if (response.Body.empty()) {
        Log::Warning("{}", lines.Empty);
        return {.HasArrived = true};
    }
    std::string problem;
    const auto json = ReadPartialJson(response.Body, &problem);
    if (!json) {
        Log::Error(fmt::runtime(lines.Unreadable), problem, WithoutTokens(response.Body, sentToken));
        return {};
    }
    if (!problem.empty())
        Log::Error("{}{}", lines.ReadError, problem);
    if (json->IsNull())
        Log::Warning("{}", lines.Null);
    else
        Log::Info(fmt::runtime(lines.Parsed), WithoutTokens(json->Dump(), sentToken));
    return {true, *json, lines.ReadError};
}

// The server turns away every request of an account that was suspended after it signed in. The player is told so,
// and not that the server is closed.
bool SaysBanned(const HttpResponse& response) {
    if (response.StatusCode != 403)
        return false;
    const auto json = JsonValue::Parse(response.Body);
    if (!json || !json->Member("IsBanned").AsBool().value_or(false))
        return false;
    Managers::Web().TellBanned(std::string(json->Member("errorMessage").AsString().value_or("")));
    return true;
}

Reply JudgeUnawaited(const HttpResponse& response, const std::string& path, const std::string& sentToken) {
    WebManager& web = Managers::Web();
    Log::Info("url: {}", path);
    if (!web.CheckConnectInternet()) {
        web.Notify(WebNotice::NoConnection);
        return {};
    }
    const bool isBanned = SaysBanned(response);
    if (!isBanned && (response.StatusCode == 0 || response.StatusCode == 403 || response.StatusCode == 404))
        web.Notify(WebNotice::Maintenance);
    if (response.Result == HttpResult::ConnectionError || response.Result == HttpResult::ProtocolError) {
        Log::Error("CoSendWebRequest Failed: {}", response.Error);
        Log::Info("Response: {}", WithoutTokens(response.Body, sentToken));
        return {};
    }
    Log::Info("Response received successfully.");
    Log::Info("Raw Response Data: {}", WithoutTokens(response.Body, sentToken));
    return ReadBody(response, UNAWAITED_LINES, sentToken);
}

Reply JudgeAwaited(const HttpResponse& response, const std::string&, const std::string& sentToken) {
    if (response.Result == HttpResult::ConnectionError || response.Result == HttpResult::DataProcessingError) {
        Log::Error("[인터넷 오류] {}", response.Error);
        // With a network the connection notice would close as it opens: it is the server that cannot be reached.
        WebManager& web = Managers::Web();
        web.Notify(web.CheckConnectInternet() ? WebNotice::Maintenance : WebNotice::NoConnection);
        return {};
    }
    // A ban's reason is the operator's text, which may hold any word.
    if (SaysBanned(response)) {
        Log::Error("[서버 오류] Code: {}, Message: {}", response.StatusCode, WithoutTokens(response.Body, sentToken));
        return {};
    }
    if (SaysMaintenance(response)) {
        Log::Warning("[서버 점검] 응답 내 'maintenance' 또는 503 상태 감지");
        Managers::Web().Notify(WebNotice::Maintenance);
        return {};
    }
    if (response.Result == HttpResult::ProtocolError) {
        Log::Error("[서버 오류] Code: {}, Message: {}", response.StatusCode, WithoutTokens(response.Body, sentToken));
        return {};
    }
    return ReadBody(response, AWAITED_LINES, sentToken);
}

} // namespace

RequestCore& RequestCore::Get() {
    return World::Get<RequestCore>();
}

std::string RequestCore::Token() {
    return Managers::Jwt().value_or("");
}

Task<Reply> RequestCore::SendPostRequest(std::string path, std::string body, const std::string& token) {
    return Send(Mode::Unawaited, VerbOf(path), path, std::move(body), token);
}

Task<Reply> RequestCore::SendPostRequestAsync(std::string path, std::string body, const std::string& token) {
    return Send(Mode::Awaited, VerbOf(path), path, std::move(body), token);
}

Task<Reply> RequestCore::SendGetRequest(std::string path, std::string body, const std::string& token) {
    return Send(Mode::Unawaited, "GET", path, std::move(body), token);
}

Task<Reply> RequestCore::SendGetRequestAsync(std::string path, std::string body, const std::string& token) {
    return Send(Mode::Awaited, "GET", path, std::move(body), token);
}

Task<Reply> RequestCore::Send(Mode mode, const char* verb, const std::string& path, std::string body,
                              const std::string& token) {
    const bool isAwaited = mode == Mode::Awaited;
    HttpRequest request{.Method = verb,
                        .Url = UrlOf(path),
                        .Headers = {"Content-Type: application/json"},
                        .Body = body,
                        .TimeoutSeconds = isAwaited ? AsyncTimeoutSeconds : TimeoutSeconds,
                        .Lane = LaneOf(path)};
    if (!token.empty()) {
        request.Headers.push_back("Authorization: Bearer " + token);
        Log::Info("JWT Token added to request headers.");
    }
    if (!isAwaited)
        Log::Info("[WebRequest 시작] {} {}", verb, request.Url);

    const auto judge = isAwaited ? JudgeAwaited : JudgeUnawaited;
    const bool wasSignedIn = !Token().empty();
    const TaskSource<Reply> source;
    ++_unanswered;
    World::Get<Http>().Send(std::move(request), this, [=, this](const HttpResponse& response) {
        --_unanswered;
        _lostWrites.Note(path, body, token, response.StatusCode);
        Log::Info("HTTP Status Code: {}", response.StatusCode);
        // A write that was on its way when the account was deleted is refused, and nobody misses it. Its answer may
        // come before the deletion's own.
        WebManager& web = Managers::Web();
        const bool isLeft = Token().empty() || web.IsDeletingUser();
        if (response.StatusCode == 401 && wasSignedIn && isLeft)
            return source.Complete(Reply());
        // A sign-in lasts only so long, and the game may stay open longer. What was refused goes again once the
        // sign-in has been renewed.
        const bool hasRunOut = token == Token() || _lostWrites.IsRenewedFrom(token);
        if (response.StatusCode == 401 && wasSignedIn && hasRunOut) {
            Log::Warning("The server no longer takes the sign-in's token: {}", path);
            if (token == Token())
                web.RenewSignIn();
            return source.Complete(Reply());
        }
        source.Complete(judge(response, path, token));
    });
    return source.GetTask();
}

Task<> RequestCore::WaitUntilIdle(float seconds) {
    const TaskSource<> source;
    if (_unanswered == 0)
        source.Complete();
    else
        _waiters.push_back({Clock::RealTime() + seconds, source});
    return source.GetTask();
}

// Waiters are released apart from the answers, so that a request which one answer sets off is waited for as well.
void RequestCore::Run(Phase phase) {
    if (phase != Phase::Update)
        return;
    if (_unanswered == 0 && !Managers::Web().IsRenewingSignIn())
        _lostWrites.CatchUp();
    for (Waiter& waiter : std::exchange(_waiters, {})) {
        if (_unanswered == 0 || Clock::RealTime() >= waiter.Deadline)
            waiter.Source.Complete();
        else
            _waiters.push_back(std::move(waiter));
    }
}
