/*
 * Turns text into a colour. A leading # sends the rest to the hex parser, and other text is looked
 * up among the names, whatever its case.
 */
#include "engine/core/Color.h"

#include "engine/core/Strings.h"

#include <charconv>

namespace {

constexpr std::pair<std::string_view, Color> NAMED[] = {
    {"white", Colors::WHITE}, {"black", Colors::BLACK},   {"clear", Colors::CLEAR},
    {"grey", Colors::GREY},   {"red", Colors::RED},       {"green", Colors::GREEN},
    {"blue", Colors::BLUE},   {"yellow", Colors::YELLOW}, {"orange", Colors::ORANGE}};

std::optional<Color> ParseDigits(std::string_view digits) {
    const size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8)
        return std::nullopt;
    // Short forms use one digit a channel, divided by 15, so "8" gives 8/15, the same as "88" with
    // 136/255.
    const size_t width = count <= 4 ? 1 : 2;
    // Alpha stays 1 when the text has only three channels.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < count / width; ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so "1g" ends early and is
        // refused.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width)
            return std::nullopt;
        channels[i] = value / (width == 1 ? 15.f : 255.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#'))
        return ParseDigits(text.substr(1));
    for (const auto& [name, color] : NAMED)
        if (Strings::EqualsIgnoreCase(name, text))
            return color;
    return std::nullopt;
}
