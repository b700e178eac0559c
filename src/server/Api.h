#pragma once

#include "server/Messages.h"
#include "server/Routes.h"

#include <mutex>

namespace server {

/// The game's protocol, apart from the transport: routing, authentication and transactions.
class Api {
public:
    /// `now` and `randomHex` are as in Options.
    Api(const std::filesystem::path& data, std::string signingKey, std::function<std::int64_t()> now,
        HexSource randomHex = {});

    /// Safe to call from any thread; requests take turns. Never throws.
    Response Answer(const Request& request);

private:
    Response Run(const Route& route, const Request& request);
    std::int64_t Authenticate(const std::string& authorization, std::int64_t now);

    std::mutex _mutex;
    Database _db;
    Tokens _tokens;
    std::function<std::int64_t()> _now;
    HexSource _randomHex;
    Routes _routes;
};

} // namespace server
