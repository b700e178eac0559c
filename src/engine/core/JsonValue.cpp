/*
 * Parses JSON text into a tree and answers questions about single values of it. A view stores its
 * value as an untyped pointer, which Unwrap turns back into the library's type, so the header
 * needs no library include. Views of inner values share ownership of the whole tree with the view
 * they came from. A default view holds no pointer and behaves as a JSON null.
 */
#include "engine/core/JsonValue.h"

#include "engine/core/Strings.h"

#include <nlohmann/json.hpp>

namespace {

using Document = nlohmann::ordered_json;

// Dumping and comparing recurse, so outside text must not decide how deep they go.
constexpr int MAX_DEPTH = 64;

const Document& Unwrap(const std::shared_ptr<const void>& value) {
    static const Document null;
    return value ? *static_cast<const Document*>(value.get()) : null;
}

// A cheap scan ahead of the real parser: it counts brackets outside strings and stops once the
// limit is passed. 64 nested arrays get through, the 65th opening bracket does not. Malformed text
// may pass too; the parser rejects it.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size() && depth <= MAX_DEPTH; ++i) {
        const char c = text[i];
        // Inside a string a backslash skips the character after it, so an escaped quote does not
        // end the string.
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > MAX_DEPTH;
}

// The library's message ends with a piece of the text, which may be a secret; only the place is passed on.
std::string Describe(const Document::exception& exception) {
    const std::string_view message = exception.what();
    const std::string_view reason = message.substr(message.find("] ") + 2);
    // Without that marker, find gives npos and substr keeps the whole rest.
    return std::string(reason.substr(0, reason.find("; last read")));
}

} // namespace

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string* error) {
    // Stands for the one failure that throws nothing; a parse error overwrites it.
    std::string problem = "nested too deeply";
    try {
        if (!IsTooDeep(text))
            return JsonValue(std::make_shared<const Document>(Document::parse(text)));
    } catch (const Document::exception& exception) {
        problem = Describe(exception);
    }
    if (error)
        *error = std::move(problem);
    return std::nullopt;
}

bool JsonValue::IsNull() const {
    return Unwrap(_value).is_null();
}

bool JsonValue::IsObject() const {
    return Unwrap(_value).is_object();
}

bool JsonValue::IsArray() const {
    return Unwrap(_value).is_array();
}

std::optional<bool> JsonValue::AsBool() const {
    const Document& value = Unwrap(_value);
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

std::optional<int64_t> JsonValue::AsInt() const {
    const Document& value = Unwrap(_value);
    // Above INT64_MAX the conversion below would wrap to a negative number.
    if (value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX)
        return std::nullopt;
    if (value.is_number_integer())
        return value.get<int64_t>();
    const auto number = AsNumber();
    // 3.0 gives 3 and 2.5 gives nothing. The bound keeps the cast within int64_t, whose maximum is
    // about 9.22e18, and also turns away infinity.
    if (number && *number == std::trunc(*number) && std::abs(*number) < 9e18)
        return static_cast<int64_t>(*number);
    return std::nullopt;
}

std::optional<double> JsonValue::AsNumber() const {
    const Document& value = Unwrap(_value);
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

std::optional<std::string_view> JsonValue::AsString() const {
    const Document& value = Unwrap(_value);
    if (!value.is_string())
        return std::nullopt;
    // The view points into the tree, so it is valid only while some JsonValue of this document
    // lives.
    return value.get_ref<const std::string&>();
}

size_t JsonValue::Size() const {
    // The library reports size 1 for a string or number, hence the check.
    return IsArray() || IsObject() ? Unwrap(_value).size() : 0;
}

JsonValue JsonValue::At(size_t index) const {
    return IsArray() && index < Size() ? Inner(&Unwrap(_value)[index]) : JsonValue();
}

// Walks all members, so the last match wins: with both "id" and "ID" present, the later one is
// returned.
JsonValue JsonValue::Member(std::string_view name) const {
    JsonValue found;
    ForEachMember([&](std::string_view key, const JsonValue& value) {
        if (Strings::EqualsIgnoreCase(key, name))
            found = value;
    });
    return found;
}

void JsonValue::ForEachMember(const std::function<void(std::string_view, const JsonValue&)>& visit) const {
    if (!IsObject())
        return;
    for (const auto& [key, value] : Unwrap(_value).get_ref<const Document::object_t&>())
        visit(key, Inner(&value));
}

std::optional<JsonValue> JsonValue::AtPointer(const std::string& pointer) const {
    try {
        // Both a malformed pointer and a missing target throw here, and both end as nothing.
        return Inner(&Unwrap(_value).at(Document::json_pointer(pointer)));
    } catch (const Document::exception&) {
        return std::nullopt;
    }
}

std::string JsonValue::Dump() const {
    return Unwrap(_value).dump();
}

bool JsonValue::operator==(const JsonValue& other) const {
    // The ordered type compares members in sequence. Parsing both dumps into the plain type, which
    // sorts by key, removes the order, at the price of two dumps and two parses per comparison.
    return nlohmann::json::parse(Dump()) == nlohmann::json::parse(other.Dump());
}
