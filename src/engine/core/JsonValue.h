#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// A read-only view of one value of a parsed JSON document, which it keeps alive. Asking for something that is not
// there gives null or nothing, never an exception.
class JsonValue {
public:
    JsonValue() = default;

    // Nothing for malformed or absurdly nested text; `error` then says what is wrong and where.
    static std::optional<JsonValue> Parse(std::string_view text, std::string* error = nullptr);

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    std::optional<bool> AsBool() const;
    std::optional<int64_t> AsInt() const;
    std::optional<double> AsNumber() const;
    std::optional<std::string_view> AsString() const;

    size_t Size() const;
    JsonValue At(size_t index) const;
    // The member of that name, whatever its case.
    JsonValue Member(std::string_view name) const;
    void ForEachMember(const std::function<void(std::string_view, const JsonValue&)>& visit) const;
    // The value at a JSON pointer such as "/Items/0".
    std::optional<JsonValue> AtPointer(const std::string& pointer) const;

    std::string Dump() const;
    // Objects are equal whatever the order of their members.
    bool operator==(const JsonValue& other) const;

private:
    explicit JsonValue(std::shared_ptr<const void> value) : _value(std::move(value)) {}
    JsonValue Inner(const void* value) const { return JsonValue({_value, value}); }

    std::shared_ptr<const void> _value;
};
