#pragma once

#include "server/Body.h"
#include "server/Database.h"
#include "server/Secrets.h"
#include "server/Tokens.h"

#include <functional>
#include <map>

namespace server {

/// What a route works with. A call runs inside one transaction, which is committed before the answer leaves.
struct Call {
    Database& db;
    const Tokens& tokens;
    const HexSource& randomHex;
    std::int64_t now;
    Json body;
    std::string type;
    /// The row id of the account whose token came with the request; 0 on a public route.
    std::int64_t account = 0;
};

struct Route {
    std::function<Json(Call&)> answer;
    bool isPublic = false;
};

/// Keyed by the path after "/api/".
using Routes = std::map<std::string, Route, std::less<>>;

void AddAccountRoutes(Routes& routes);
void AddRecordRoutes(Routes& routes);
void AddRankingRoutes(Routes& routes);
void AddMailRoutes(Routes& routes);

} // namespace server
