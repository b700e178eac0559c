/*
 * Brings the different spellings of an account id to one form, so that equal ids compare equal as
 * strings. The wrapping is removed, the text is reduced to bare digits, and the hyphens are then
 * put back at fixed places. Any step that fails ends in no id.
 */
#include "state/GameUserUuid.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr size_t DIGITS = 32;
// Counted in digits, not in characters of the text: 8, then 8 + 4 = 12, 16 and 20. The last group
// needs no hyphen after it.
constexpr size_t GROUP_ENDS[] = {8, 12, 16, 20};

bool IsGroupEnd(size_t digitCount) {
    return std::find(std::begin(GROUP_ENDS), std::end(GROUP_ENDS), digitCount) != std::end(GROUP_ENDS);
}

std::string_view Unwrap(std::string_view text) {
    if (text.size() >= 2 &&
        ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')')))
        return text.substr(1, text.size() - 2);
    return text;
}

// The digits alone, if the text is the digits with all of the hyphens or none of them.
std::optional<std::string> DigitsOf(std::string_view text) {
    const bool isHyphenated = text.size() == DIGITS + std::size(GROUP_ENDS);
    if (!isHyphenated && text.size() != DIGITS)
        return std::nullopt;
    std::string digits;
    for (size_t i = 0; i < text.size(); ++i) {
        if (isHyphenated && text[i] == '-' && IsGroupEnd(digits.size()))
            continue;
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
        digits += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    }
    // Catches what the length cannot: a doubled hyphen is skipped twice above, which leaves 31
    // digits in a text of 36.
    return digits.size() == DIGITS ? std::optional(digits) : std::nullopt;
}

} // namespace

std::optional<std::string> GameUserUuid::FromServer(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    const auto digits = DigitsOf(Unwrap(text));
    if (!digits) {
        Log::Error("The account's id \"{}\" is not a unique id, so none is kept.", text);
        return std::nullopt;
    }
    std::string id;
    for (size_t i = 0; i < DIGITS; ++i) {
        if (IsGroupEnd(i))
            id += '-';
        id += (*digits)[i];
    }
    return id;
}
