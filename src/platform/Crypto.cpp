#include "platform/Crypto.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

std::string Crypto::RandomHex(size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1)
        throw std::runtime_error("the system has no source of random bytes");
    return fmt::format("{:02x}", fmt::join(random, ""));
}

std::string Crypto::Sha256Hex(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> hash;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), hash.data());
    return fmt::format("{:02x}", fmt::join(hash, ""));
}
