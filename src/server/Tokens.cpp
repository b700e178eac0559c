#include "server/Tokens.h"

#include "server/Secrets.h"

#include <jwt/jwt.hpp>

namespace server {

std::string Tokens::Sign(const std::string& uuid, std::int64_t expiry) const {
    jwt::jwt_object token{jwt::params::algorithm("HS256"), jwt::params::secret(_key)};
    token.add_claim("sub", uuid).add_claim("exp", expiry);
    return token.signature();
}

// The claims are signed again and the whole text compared, so nothing in a token has a say in how it is checked.
std::optional<std::string> Tokens::Verify(const std::string& token, std::int64_t now) const {
    constexpr std::size_t MAX_LENGTH = 512;
    const std::size_t first = token.find('.');
    const std::size_t last = token.rfind('.');
    if (token.size() > MAX_LENGTH || first == last || !std::ranges::all_of(token, [](char c) { return isascii(c); }))
        return std::nullopt;

    auto claims = nlohmann::json::parse(jwt::base64_uri_decode(&token[first + 1], last - first - 1), nullptr, false);
    if (!claims.is_object() || !claims["sub"].is_string() || !claims["exp"].is_number_integer())
        return std::nullopt;
    const auto uuid = claims["sub"].get<std::string>();
    const auto expiry = claims["exp"].get<std::int64_t>();
    if (!SameSecret(token, Sign(uuid, expiry)) || now >= expiry)
        return std::nullopt;
    return uuid;
}

} // namespace server
