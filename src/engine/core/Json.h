/*
 * Write and Read each pick one branch by the type at compile time and call themselves for whatever
 * the value contains. ToText and FromText wrap them for whole documents. On reading, one
 * JsonReader goes through all the calls, holding the path to the current place and the errors
 * found so far, so a bad member is reported while the rest is still read.
 */
#pragma once

// Reads and writes records by their FIELDS lists. Include this in source files; a record's header needs only Record.h.
//
// Supported: bool, numbers, string, named enumerations, WallTime, JsonValue, records, and optional, shared_ptr,
// vector, array and maps of these. A type with a form of its own has the members
//     void WriteJson(JsonWriter&) const;   void ReadJson(JsonReader&, const JsonValue&);
//
// Reading matches names whatever their case, takes enumerations by name or number, ignores unknown members, leaves
// missing and null ones at their defaults, and goes on after an error. Enumerations are written as numbers, except
// as the keys of a map.

#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"
#include "engine/core/Record.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"

#include <limits>

namespace Json {

// Declared ahead because the helpers below call back into them. JsonWriter and JsonReader live
// outside this namespace, so argument lookup alone would not find these.
template <class T>
void Write(JsonWriter& writer, const T& value);
template <class T>
void Read(JsonReader& reader, const JsonValue& json, T& value);

namespace detail {

template <class T>
concept Map = requires {
    typename T::mapped_type;
};

// Matches both optional and shared_ptr. Read has to tell them apart, but Write does not.
template <class T>
concept Nullable = requires(T value) {
    value.reset();
    *value;
};

// Split once for each type. The names must stand in the order in which VisitFields passes the
// fields, since reading and writing pair them by position.
template <Record T>
const std::vector<std::string_view>& FieldNames() {
    static const auto names = Strings::Split(T::FIELD_LIST, ',');
    return names;
}

template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (NamedEnum<Key>)
        return std::string(EnumName(key));
    else if constexpr (std::is_integral_v<Key>)
        return std::to_string(key);
    else
        return key;
}

// Gives nothing for an unknown enumeration name or a number that the key type cannot hold, such as
// 300 for uint8_t. A text key always succeeds.
template <class Key>
std::optional<Key> ParseKey(std::string_view text) {
    if constexpr (NamedEnum<Key>) {
        return ParseEnum<Key>(text);
    } else if constexpr (std::is_integral_v<Key>) {
        const auto number = Strings::ParseInt(text);
        return number && std::in_range<Key>(*number) ? std::optional(static_cast<Key>(*number)) : std::nullopt;
    } else {
        return Key(text);
    }
}

// An empty source leaves the value as it was, which is how a failed read keeps the default.
template <class T, class Source>
void Assign(T& value, std::optional<Source> source) {
    if (source)
        value = static_cast<T>(std::move(*source));
}

// Finds the position of the member's name, then visits all fields and reads only the one at that
// position. With fields A, B, C and a member "b", wanted is 1 and only B is read. For an unknown
// name wanted equals the number of names, which no field reaches.
template <class T>
void ReadRecord(JsonReader& reader, const JsonValue& json, T& record) {
    if (!reader.Expect(json.IsObject(), "an object"))
        return;
    const auto& names = FieldNames<T>();
    json.ForEachMember([&](std::string_view name, const JsonValue& member) {
        size_t wanted = 0;
        while (wanted < names.size() && !Strings::EqualsIgnoreCase(names[wanted], name))
            ++wanted;
        // Adds the name to the path before the read, so errors deeper down are reported under it.
        const JsonReader::Step step(reader, name);
        size_t index = 0;
        record.VisitFields(
            [&](auto&... fields) { ((index++ == wanted ? Read(reader, member, fields) : void()), ...); });
    });
}

template <class T>
void ReadMap(JsonReader& reader, const JsonValue& json, T& map) {
    if (!reader.Expect(json.IsObject(), "an object"))
        return;
    // Cleared only after the type check, so a value that is no object leaves the old entries in
    // place.
    map.clear();
    json.ForEachMember([&](std::string_view name, const JsonValue& member) {
        const JsonReader::Step step(reader, name);
        const auto key = ParseKey<typename T::key_type>(name);
        // Indexing creates the entry first, so a null or faulty element still leaves its key in
        // the map with a default value. A bad key is reported and skipped.
        if (reader.Expect(key.has_value(), "a valid key"))
            Read(reader, member, map[*key]);
    });
}

template <class T>
void ReadList(JsonReader& reader, const JsonValue& json, T& list) {
    if (!reader.Expect(json.IsArray(), "a list"))
        return;
    // A vector takes the length of the JSON list. A std::array cannot be resized: surplus items
    // are ignored, and elements without an item keep their values.
    if constexpr (requires { list.resize(0); })
        list.resize(json.Size());
    for (size_t i = 0; i < list.size() && i < json.Size(); ++i) {
        const JsonReader::Step step(reader, i);
        // Read into a fresh element, so nothing of an old one shows through when members are
        // missing. It also suits vector<bool>, whose elements cannot be bound to a bool&.
        typename T::value_type element{};
        // A list of pointers never holds an empty one.
        if constexpr (requires { typename T::value_type::element_type; })
            reader.Expect(!json.At(i).IsNull(), "an object");
        Read(reader, json.At(i), element);
        list[i] = std::move(element);
    }
}

} // namespace detail

// The order of the branches matters. A type's own form comes first, bool comes before the integers
// because it counts as one, and strings come before the final branch, which would write them as
// lists of characters.
template <class T>
void Write(JsonWriter& writer, const T& value) {
    if constexpr (requires { value.WriteJson(writer); }) {
        value.WriteJson(writer);
    } else if constexpr (std::is_same_v<T, JsonValue>) {
        writer.Raw(value.Dump());
    } else if constexpr (std::is_same_v<T, WallTime>) {
        writer.String(WallClock::Format(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        writer.Int(static_cast<int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        writer.Number(value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        writer.String(value);
    } else if constexpr (detail::Nullable<T>) {
        value ? Write(writer, *value) : writer.Null();
    } else if constexpr (Record<T>) {
        auto name = detail::FieldNames<T>().begin();
        writer.BeginObject();
        // The comma fold runs from left to right, so the name iterator and the fields advance
        // together.
        value.VisitFields([&](const auto&... fields) { ((writer.Key(*name++), Write(writer, fields)), ...); });
        writer.EndObject();
    } else if constexpr (detail::Map<T>) {
        writer.BeginObject();
        for (const auto& [key, element] : value) {
            writer.Key(detail::KeyText(key));
            Write(writer, element);
        }
        writer.EndObject();
    } else {
        writer.BeginArray();
        for (const auto& element : value)
            Write(writer, element);
        writer.EndArray();
    }
}

// Null is handled before everything else, so a type's own ReadJson never sees it. Null empties an
// optional or a pointer and leaves any other value alone.
template <class T>
void Read(JsonReader& reader, const JsonValue& json, T& value) {
    if (json.IsNull()) {
        if constexpr (detail::Nullable<T>)
            value.reset();
        // Each type takes one branch of this chain, so no two are clones.
        // NOLINTNEXTLINE(bugprone-branch-clone)
    } else if constexpr (requires { value.ReadJson(reader, json); }) {
        value.ReadJson(reader, json);
    } else if constexpr (std::is_same_v<T, JsonValue>) {
        value = json;
    } else if constexpr (std::is_same_v<T, WallTime>) {
        const auto time = WallClock::Parse(json.AsString().value_or(""));
        reader.Expect(time.has_value(), "a date and time");
        detail::Assign(value, time);
    } else if constexpr (std::is_same_v<T, bool>) {
        detail::Assign(value, reader.Bool(json));
    } else if constexpr (NamedEnum<T>) {
        detail::Assign(value, reader.Enum(json, EnumTableOf<T>()));
    } else if constexpr (std::is_integral_v<T>) {
        // The reader works in int64_t, so the upper bound is capped: uint8_t takes 0 to 255, while
        // uint64_t stops at INT64_MAX.
        const auto max = std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        detail::Assign(value, reader.Int(json, std::numeric_limits<T>::min(), static_cast<int64_t>(max)));
    } else if constexpr (std::is_floating_point_v<T>) {
        // The limit is that of the target type, so 1e39 is refused for a float but accepted for a
        // double.
        detail::Assign(value, reader.Number(json, std::numeric_limits<T>::max()));
    } else if constexpr (std::is_same_v<T, std::string>) {
        detail::Assign(value, reader.String(json));
    } else if constexpr (requires { typename T::element_type; }) {
        // Must come before the Nullable branch, which a shared_ptr matches as well. A new object
        // is made instead of filling the old one, so other holders of the old pointer see no
        // change.
        value = std::make_shared<typename T::element_type>();
        Read(reader, json, *value);
    } else if constexpr (detail::Nullable<T>) {
        value = typename T::value_type{};
        Read(reader, json, *value);
    } else if constexpr (Record<T>) {
        detail::ReadRecord(reader, json, value);
    } else if constexpr (detail::Map<T>) {
        detail::ReadMap(reader, json, value);
    } else {
        detail::ReadList(reader, json, value);
    }
}

template <class T>
std::string ToText(const T& value) {
    JsonWriter writer;
    Write(writer, value);
    return writer.Take();
}

// Returns what was wrong, as lines such as "stages[3].StageLevel: expected a whole number within range".
template <class T>
[[nodiscard]] std::vector<std::string> FromValue(const JsonValue& json, T& value) {
    // An empty result means success. After errors the value holds everything that could be read,
    // so a caller that wants all or nothing should read into a temporary.
    JsonReader reader;
    Read(reader, json, value);
    return std::move(reader.Errors);
}

template <class T>
[[nodiscard]] std::vector<std::string> FromText(std::string_view text, T& value) {
    std::string error;
    const auto json = JsonValue::Parse(text, &error);
    // Text that does not parse gives this single error and leaves the value untouched.
    return json ? FromValue(*json, value) : std::vector{error};
}

} // namespace Json
