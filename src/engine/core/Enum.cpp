/*
 * Rebuilds an enumeration's names and values from the text of its declaration, then searches them
 * in order, so the first of two equal values gives the name.
 */
#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

EnumTable::EnumTable(std::string_view source) {
    int value = 0;
    for (std::string_view member : Strings::Split(source, ',')) {
        const auto sides = Strings::Split(member, '=');
        // Counting goes on from a given value: "Apple, Pear = 10, Plum" gives 0, 10 and 11. A
        // value that is no plain number throws.
        if (sides.size() > 1)
            value = static_cast<int>(Strings::ParseInt(sides[1]).value());
        Names.push_back(sides[0]);
        Values.push_back(value++);
    }
}

std::string_view EnumTable::NameOf(int value) const {
    for (size_t i = 0; i < Values.size(); ++i)
        if (Values[i] == value)
            return Names[i];
    return {};
}

std::optional<int> EnumTable::Parse(std::string_view name) const {
    for (size_t i = 0; i < Names.size(); ++i)
        if (Strings::EqualsIgnoreCase(Names[i], name))
            return Values[i];
    return std::nullopt;
}
