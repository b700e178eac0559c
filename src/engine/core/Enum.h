#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Declares an enumeration that knows its members' names. A member may be given a plain decimal value:
//     NAMED_ENUM(Fruit, Apple, Pear = 10, Plum);
#define NAMED_ENUM(Name, ...)                                                                                          \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] constexpr const char* EnumSource(Name) {                                                          \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

// The same, inside a class.
#define NESTED_ENUM(Name, ...)                                                                                         \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] friend constexpr const char* EnumSource(Name) {                                                   \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

template <class E>
concept NamedEnum = requires(E value) {
    EnumSource(value);
};

// The members of one enumeration, in the order of their declaration.
struct EnumTable {
    explicit EnumTable(std::string_view source);

    std::string_view NameOf(int value) const;
    std::optional<int> Parse(std::string_view name) const;

    std::vector<std::string_view> Names;
    std::vector<int> Values;
};

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(EnumSource(E{}));
    return table;
}

// Empty for a value that is no member.
template <NamedEnum E>
std::string_view EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

// The member of that name, whatever its case.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTableOf<E>().Parse(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
const std::vector<E>& EnumValues() {
    static const auto values = [] {
        std::vector<E> list;
        for (int value : EnumTableOf<E>().Values)
            list.push_back(static_cast<E>(value));
        return list;
    }();
    return values;
}

// The member `offset` places after `first`, for numbered runs such as Slot1, Slot2, Slot3.
template <NamedEnum E>
constexpr E EnumAt(E first, int offset) {
    return static_cast<E>(static_cast<int>(first) + offset);
}
