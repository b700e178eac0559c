/*
 * Takes a request from its path to a response. Answer finds the route and checks the verb, Run
 * executes the handler, and what is thrown on the way becomes a JSON error. Run holds the mutex
 * and one transaction around the maintenance check, the authentication and the handler, so
 * handlers have the database to themselves. The commit comes last, after the answer has been
 * serialised.
 */
#include "server/Api.h"

namespace server {

// An empty clock or random source is replaced by the system's own.
Api::Api(const std::filesystem::path& data, std::string signingKey, std::function<std::int64_t()> now,
         HexSource randomHex)
    : _db(data), _tokens(std::move(signingKey)), _now(now ? std::move(now) : SystemTime),
      _randomHex(randomHex ? std::move(randomHex) : RandomHex) {
    AddAccountRoutes(_routes);
    AddRecordRoutes(_routes);
    AddRankingRoutes(_routes);
    AddMailRoutes(_routes);
}

Response Api::Answer(const Request& request) {
    constexpr std::string_view PREFIX = "/api/";
    // "/api/user/create" is looked up as "user/create"; a path without the prefix counts as
    // unknown.
    const auto route =
        request.path.starts_with(PREFIX) ? _routes.find(request.path.substr(PREFIX.size())) : _routes.end();
    if (route == _routes.end())
        return Refuse(404, "There is no such path.");
    if (request.method != (request.path.ends_with("/delete") ? "DELETE" : "POST"))
        return Refuse(405, "This path takes another verb.");

    try {
        return Run(route->second, request);
    } catch (const Refusal& refusal) {
        // The refusal's extra members are merged over the plain failure, which is how IsBanned and
        // errorMessage reach the game.
        Json body = Failure(refusal.what());
        body.update(refusal.more);
        // A ban's reason is the operator's text, which need not be valid UTF-8.
        return {refusal.status, body.dump(-1, ' ', false, Json::error_handler_t::replace)};
    } catch (const std::exception& error) {
        // The details go to the server's log, and the client gets a general text.
        fmt::print(stderr, "Server: {} failed: {}\n", route->first, error.what());
        return Refuse(500, "The server could not complete the request.");
    }
}

Response Api::Run(const Route& route, const Request& request) {
    // Taken before the transaction begins and so released after it ends: the next request cannot
    // start in between.
    const std::lock_guard lock(_mutex);
    auto transaction = _db.Begin();
    if (!_db.Setting("maintenance").empty())
        return Refuse(503, "The server is down for maintenance.");

    const std::int64_t now = _now();
    // Public routes run with account 0, and a handler such as Login fills in the real one.
    const std::int64_t account = route.isPublic ? 0 : Authenticate(request.authorization, now);
    Call call{_db, _tokens, _randomHex, now, ParseBody(request.body), request.type, account};
    // The operator's texts come from a command line and need not be valid UTF-8.
    Response response{200, route.answer(call).dump(-1, ' ', false, Json::error_handler_t::replace)};
    // An answer with success false is committed too. Only an exception or the maintenance answer
    // leaves without a commit.
    transaction.commit();
    return response;
}

std::int64_t Api::Authenticate(const std::string& authorization, std::int64_t now) {
    constexpr std::string_view SCHEME = "Bearer ";
    const auto uuid =
        authorization.starts_with(SCHEME) ? _tokens.Verify(authorization.substr(SCHEME.size()), now) : std::nullopt;
    if (!uuid)
        throw Refusal(401, "The token is missing, forged or expired.");

    // The account is looked up for each request, so a ban or a deletion takes hold at once, even
    // while the token is still valid.
    auto account = _db.Query("SELECT id, ban_reason FROM accounts WHERE uuid = ?", *uuid);
    if (!account.executeStep())
        throw Refusal(401, "The account no longer exists.");
    // In the members with which a login tells of a ban, so that the game can say why.
    if (const auto reason = account.getColumn("ban_reason"); !reason.isNull())
        throw Refusal(403, "The account is suspended.", {{"IsBanned", true}, {"errorMessage", reason.getString()}});
    return account.getColumn("id").getInt64();
}

} // namespace server
