/*
 * Parses and checks request bodies, and builds the short answers that handlers share. ParseBody
 * turns the text into JSON, CheckShape compares its members with a Shape, and RequireInt and
 * TextOf then read single values. Input that fails a check is thrown as a Refusal with status 400,
 * which Api::Answer turns into the response.
 */
#include "server/Body.h"

#include "server/Messages.h"

#include <charconv>
#include <ctime>
#include <limits>

namespace server {
namespace {

constexpr int MAX_DEPTH = 16;

// The JSON library keeps signed and unsigned integers apart, so each is read at its full width
// before the range test. 3000000000 fits 64 bits but not a signed 32, and 5.0 is refused because
// it is parsed as a floating-point number.
template <class T>
bool Fits(const Json& value) {
    return value.is_number_unsigned() ? std::in_range<T>(value.get<std::uint64_t>())
                                      : value.is_number_integer() && std::in_range<T>(value.get<std::int64_t>());
}

bool IsTime(const std::string& text) {
    std::tm parts{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
    // strptime stops after the seconds, and what follows may hold only the characters of a
    // fraction or an offset, such as ".5Z" or "+09:00".
    return rest && std::string_view(rest).find_first_not_of("0123456789.:+-Z") == std::string_view::npos;
}

bool Is(Kind kind, const Json& value) {
    switch (kind) {
    case Kind::Int32: return Fits<std::int32_t>(value);
    case Kind::Int64: return Fits<std::int64_t>(value);
    // Refuses numbers that a double can hold but a float cannot, such as 1e39.
    case Kind::Float: return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
    case Kind::Flag: return value.is_boolean();
    // Null is accepted as text, and TextOf reads it as empty.
    case Kind::Text: return value.is_string() || value.is_null();
    case Kind::Time: return value.is_string() && IsTime(value.get<std::string>());
    case Kind::List: return value.is_array();
    }
    return false;
}

} // namespace

Json ParseBody(const std::string& text) {
    // An empty body becomes JSON null rather than an error, so handlers without input work.
    // CheckShape refuses it where an object is needed.
    if (text.empty())
        return {};
    // Runs during parsing, so deep nesting is stopped before the whole body is read. Its Refusal
    // still leaves Json::parse, where the last argument, false, only turns off the parser's own
    // exceptions.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MAX_DEPTH)
            throw Refusal(400, "The body is nested too deeply.");
        return true;
    };
    Json body = Json::parse(text, limitDepth, false);
    if (body.is_discarded())
        throw Refusal(400, "The body is not valid JSON.");
    return body;
}

// Checks the members that are present. Absent ones pass and extra ones are ignored, so a handler
// must itself insist on what it needs.
void CheckShape(const Json& record, const Shape& shape) {
    if (!record.is_object())
        throw Refusal(400, "A record must be a JSON object.");
    for (const auto& [kind, names] : shape)
        for (const char* name : names)
            if (record.contains(name) && !Is(kind, record[name]))
                throw Refusal(400, fmt::format("{} has the wrong type or is out of range.", name));
}

// Takes a number or its text: 12 and "12" both give 12, while 12.5, "12x", " 12" and "" are
// refused, since from_chars must use up the whole text.
int RequireInt(const Json& record, const char* name) {
    const auto member = record.find(name);
    if (member != record.end() && Fits<int>(*member))
        return member->get<int>();
    if (member != record.end() && member->is_string()) {
        const auto& text = member->get_ref<const std::string&>();
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size())
            return value;
    }
    throw Refusal(400, fmt::format("{} must be a whole number.", name));
}

// Missing, null and non-text members all read as empty, so a caller has one case to test.
std::string TextOf(const Json& record, const char* name) {
    const auto member = record.find(name);
    return member != record.end() && member->is_string() ? member->get<std::string>() : std::string();
}

Json Success() {
    return {{"success", true}, {"message", ""}};
}

Json Failure(const char* message) {
    return {{"success", false}, {"message", message}};
}

// This dump throws on invalid UTF-8, so the message must be valid; Answer serialises texts that
// may not be in its own way.
Response Refuse(int status, const std::string& message) {
    return {status, Failure(message.c_str()).dump()};
}

} // namespace server
