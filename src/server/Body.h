#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace server {

using Json = nlohmann::json;

/// Ends a request with a 4xx status. Whatever the request had written is rolled back.
struct Refusal : std::runtime_error {
    Refusal(int status, const std::string& message, Json more = Json::object())
        : std::runtime_error(message), status(status), more(std::move(more)) {}
    int status;
    /// Members that the answer carries besides `success` and `message`.
    Json more;
};

/// Text may be null; nothing else may.
enum class Kind { Int32, Int64, Float, Flag, Text, Time, List };

/// The members of a record, grouped by kind.
using Shape = std::vector<std::pair<Kind, std::vector<const char*>>>;

/// Reads a request's body; an empty one is null. Refuses malformed and deeply nested text.
Json ParseBody(const std::string& text);

/// Refuses anything but an object whose members, where present, are of the shape's kinds.
void CheckShape(const Json& record, const Shape& shape);

/// A member that must be there, as a number or as decimal text.
int RequireInt(const Json& record, const char* name);

/// A member of kind Text; empty when it is absent or null.
std::string TextOf(const Json& record, const char* name);

/// The common answers. A request can be well formed and still not succeed.
Json Success();
Json Failure(const char* message);

} // namespace server
