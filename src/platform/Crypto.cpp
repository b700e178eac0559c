/*
 * Makes random identities and SHA-256 hashes as hexadecimal text. RandomHex asks OpenSSL unless
 * ReplaceRandom has installed a seeded stream. Two locks divide the work: one guards the pointer
 * to the stream, the other the stream's own state.
 */
#include "platform/Crypto.h"

#include "engine/core/Random.h"

#include <fmt/format.h>
#include <memory>
#include <mutex>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace {

// A replaced stream, and the lock that the threads which share it take turns under.
struct Replaced {
    std::mutex Turn;
    RandomStream Stream;

    std::string Hex(size_t bytes) {
        const std::lock_guard lock(Turn);
        std::string hex;
        // Each draw adds 16 digits and the surplus is cut off: 20 bytes need 40 digits, so three
        // draws make 48 and the last 8 are dropped.
        while (hex.size() < 2 * bytes)
            hex += fmt::format("{:016x}", Stream.Next());
        hex.resize(2 * bytes);
        return hex;
    }
};

std::mutex replacing;
std::shared_ptr<Replaced> replaced;

// Gives a copy of the pointer, so a stream that ReplaceRandom swaps out meanwhile lives on until
// its last user has finished.
std::shared_ptr<Replaced> Current() {
    const std::lock_guard lock(replacing);
    return replaced;
}

} // namespace

std::string Crypto::RandomHex(size_t bytes) {
    if (const auto stream = Current())
        return stream->Hex(bytes);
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

void Crypto::ReplaceRandom(std::optional<uint64_t> seed) {
    auto stream = seed ? std::make_shared<Replaced>() : nullptr;
    if (stream)
        stream->Stream = RandomStream(*seed);
    const std::lock_guard lock(replacing);
    replaced = std::move(stream);
}

std::function<std::string(size_t)> Crypto::SourceOfItsOwn() {
    const auto from = Current();
    // RandomHex looks for a replacement at each call, so this source would follow a later
    // ReplaceRandom; the seeded one below keeps its own stream.
    if (!from)
        return RandomHex;
    auto own = std::make_shared<Replaced>();
    {
        const std::lock_guard lock(from->Turn);
        // Taking the seed moves the shared stream on by one draw, so a run repeats its identities
        // only if it asks for its sources in the same order.
        own->Stream = RandomStream(from->Stream.Next());
    }
    return [own](size_t bytes) { return own->Hex(bytes); };
}
