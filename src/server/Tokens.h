#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace server {

/// Bearer tokens: JSON Web Tokens that name an account by its UUID. Times are seconds since 1970.
class Tokens {
public:
    /// The client gets a token only by signing in, so one must outlast any sitting.
    static constexpr std::int64_t LIFETIME = std::int64_t{30} * 24 * 3600;

    explicit Tokens(std::string key) : _key(std::move(key)) {}

    std::string Issue(const std::string& uuid, std::int64_t now) const { return Sign(uuid, now + LIFETIME); }

    /// The UUID in a token that we issued and that has not expired.
    std::optional<std::string> Verify(const std::string& token, std::int64_t now) const;

private:
    std::string Sign(const std::string& uuid, std::int64_t expiry) const;

    std::string _key;
};

} // namespace server
