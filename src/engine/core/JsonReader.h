#pragma once

#include "engine/core/Enum.h"
#include "engine/core/JsonValue.h"

#include <vector>

// Converts single JSON values and collects what was wrong with them, each error with its path from the root.
class JsonReader {
public:
    // While it lives, errors are reported one member or index further down.
    class Step {
    public:
        Step(JsonReader& reader, std::string_view member);
        Step(JsonReader& reader, size_t index);
        ~Step() { _reader._path.pop_back(); }

    private:
        JsonReader& _reader;
    };

    // Each gives nothing, and records an error, for a value of the wrong kind. A number in quotes counts as a number.
    std::optional<bool> Bool(const JsonValue& json);
    std::optional<int64_t> Int(const JsonValue& json, int64_t min, int64_t max);
    std::optional<double> Number(const JsonValue& json, double limit);
    std::optional<std::string> String(const JsonValue& json);
    std::optional<int> Enum(const JsonValue& json, const EnumTable& members);

    // Records "expected <what>" unless the condition holds, and returns the condition.
    bool Expect(bool condition, std::string_view what);

    std::vector<std::string> Errors;

private:
    struct Place {
        std::string_view Member;
        size_t Index = 0;
    };

    std::vector<Place> _path;
};
