/*
 * Converts single JSON values for the Read templates and checks them. A failed conversion returns
 * nothing, after Expect has recorded an error under the path that the steps have built up.
 */
#include "engine/core/JsonReader.h"

#include "engine/core/Strings.h"

#include <cmath>
#include <fmt/core.h>

JsonReader::Step::Step(JsonReader& reader, std::string_view member) : _reader(reader) {
    reader._path.push_back({.Member = member});
}

JsonReader::Step::Step(JsonReader& reader, size_t index) : _reader(reader) {
    reader._path.push_back({.Index = index});
}

std::optional<bool> JsonReader::Bool(const JsonValue& json) {
    const auto value = json.AsBool();
    Expect(value.has_value(), "true or false");
    return value;
}

std::optional<int64_t> JsonReader::Int(const JsonValue& json, int64_t min, int64_t max) {
    const auto text = json.AsString();
    // A number in quotes is taken like a bare one, so "12" and 12 read the same. Both bounds are
    // inclusive.
    const auto value = text ? Strings::ParseInt(*text) : json.AsInt();
    return Expect(value && *value >= min && *value <= max, "a whole number within range") ? value : std::nullopt;
}

std::optional<double> JsonReader::Number(const JsonValue& json, double limit) {
    const auto text = json.AsString();
    const auto value = text ? Strings::ParseNumber(*text) : json.AsNumber();
    // NaN fails this comparison, and so does infinity against a finite limit.
    return Expect(value && std::abs(*value) <= limit, "a number within range") ? value : std::nullopt;
}

std::optional<std::string> JsonReader::String(const JsonValue& json) {
    if (const auto text = json.AsString())
        return std::string(*text);
    // A number is accepted where text is expected and becomes its JSON form, so 12 gives "12".
    return Expect(json.AsNumber().has_value(), "a text") ? std::optional(json.Dump()) : std::nullopt;
}

std::optional<int> JsonReader::Enum(const JsonValue& json, const EnumTable& members) {
    const auto text = json.AsString();
    // Names are tried first, then numbers, quoted or not.
    if (const auto named = text ? members.Parse(*text) : std::nullopt)
        return named;
    const auto number = text ? Strings::ParseInt(*text) : json.AsInt();
    // Only declared values pass, so a number that belongs to no member is an error. An empty
    // number equals none of them.
    for (int value : members.Values)
        if (number == value)
            return value;
    Expect(false, "a member of the enumeration");
    return std::nullopt;
}

// Returns the condition, so callers can check and report in one expression. The path is put
// together only on failure.
bool JsonReader::Expect(bool condition, std::string_view what) {
    if (condition)
        return true;
    std::string path;
    for (const Place& place : _path) {
        if (place.Member.empty())
            path += fmt::format("[{}]", place.Index);
        else
            path += fmt::format("{}{}", path.empty() ? "" : ".", place.Member);
    }
    Errors.push_back(fmt::format("{}: expected {}", path.empty() ? "the document" : path, what));
    return false;
}
