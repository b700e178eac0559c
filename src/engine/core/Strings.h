#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Byte-wise helpers that no locale changes. Case means ASCII case.
namespace Strings {

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);
std::string ToLower(std::string_view text);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The trimmed pieces between separators, empty ones left out. They point into the text.
std::vector<std::string_view> Split(std::string_view text, char separator);

// Nothing unless the whole text is one finite number.
std::optional<int64_t> ParseInt(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

} // namespace Strings

// A hash map that can be searched by string_view without allocating.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, Strings::Hash, std::equal_to<>>;
