#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace server {

struct Secrets {
    std::filesystem::path certificate;
    std::filesystem::path certificateKey;
    std::string signingKey;
};

/// So many unguessable bytes, as lower-case hexadecimal digits.
std::string RandomHex(std::size_t bytes);
using HexSource = std::function<std::string(std::size_t bytes)>;

/// Finds the secrets in the data folder, making the folder and whichever of them are missing.
/// Only the owner can read the keys.
Secrets LoadSecrets(const std::filesystem::path& data, const HexSource& randomHex = RandomHex);

std::string RandomUuid(const HexSource& randomHex = RandomHex);
std::string Sha256(std::string_view text);
/// Compares in a time that does not tell where the texts differ.
bool SameSecret(std::string_view a, std::string_view b);

} // namespace server
