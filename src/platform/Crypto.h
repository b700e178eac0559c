#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Crypto {

// So many unguessable bytes, as lower-case hexadecimal digits. For identities, which the game's seed must not repeat.
std::string RandomHex(size_t bytes);
std::string Sha256Hex(std::string_view bytes);

// For tests and tools that run on a server of their own: from now on RandomHex draws from a stream of this seed, so
// that a run makes the same identities each time. Nothing: the system's again.
void ReplaceRandom(std::optional<uint64_t> seed);
// A source like RandomHex for another thread, which draws apart from this one so that the order in which the threads
// draw changes nothing. While RandomHex is replaced, its stream is seeded from RandomHex's.
std::function<std::string(size_t)> SourceOfItsOwn();

} // namespace Crypto
