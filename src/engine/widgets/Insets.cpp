/*
 * Turns markup attributes into edge distances and alignment fractions, and reports malformed ones
 * through Markup::Fail.
 */
#include "engine/widgets/Insets.h"

#include "engine/core/Strings.h"
#include "engine/scene/Markup.h"

#include <fmt/core.h>

void Insets::Read(const Markup& markup, std::string_view name) {
    std::vector<float> sides;
    if (!markup.Read(name, sides))
        return;
    // The indices below wrap around the count: "10 20" gives 10 to left and right, and 20 to top
    // and bottom.
    const size_t count = sides.size();
    if (count != 1 && count != 2 && count != 4)
        markup.Fail(fmt::format("{} takes one, two or four numbers", name));
    *this = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

bool ReadAlignment(const Markup& markup, std::string_view name, Vec2& alignment) {
    std::string text;
    if (!markup.Read(name, text))
        return false;
    // One digit anywhere makes the whole attribute numeric, and it is read again as a vector.
    if (text.find_first_of("0123456789") != std::string::npos)
        return markup.Read(name, alignment);

    // Each word sets only its own axis, so "top" gives (0.5, 1) and "bottom-left" gives (0, 0).
    alignment = Vec2(0.5f);
    for (const std::string_view word : Strings::Split(text, '-')) {
        if (word == "left" || word == "right")
            alignment.x = word == "right";
        else if (word == "bottom" || word == "top")
            alignment.y = word == "top";
        else if (word != "center" && word != "fill")
            markup.Fail(fmt::format("{} cannot be \"{}\"", name, text));
    }
    return true;
}
