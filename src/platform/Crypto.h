#pragma once

#include <string>
#include <string_view>

namespace Crypto {

// So many unguessable bytes, as lower-case hexadecimal digits. For identities, which a seed must not repeat.
std::string RandomHex(size_t bytes);
std::string Sha256Hex(std::string_view bytes);

} // namespace Crypto
