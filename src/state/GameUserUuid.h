#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace GameUserUuid {

// The account's id as it is kept and shown: 32 hexadecimal digits in lower case, in groups of 8, 4, 4, 4 and 12
// joined by hyphens. The server's text may have capitals, lack the hyphens or stand in braces or parentheses. An
// empty text is no id; one that is no id of this kind is logged and kept as none.
std::optional<std::string> FromServer(std::string_view text);

} // namespace GameUserUuid
