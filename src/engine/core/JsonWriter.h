#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Writes compact JSON straight into a string, with no tree in between: the game is saved after nearly every change.
class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view name);

    void Null() { Raw("null"); }
    void Bool(bool value) { Raw(value ? "true" : "false"); }
    void Int(int64_t value);
    // The shortest text that reads back as the same value. JSON has no infinity or NaN; they are written as 0.
    void Number(float value);
    void Number(double value);
    // Bytes that are not UTF-8 become U+FFFD, so that the result can always be read again.
    void String(std::string_view text);
    // A value that is JSON already.
    void Raw(std::string_view json);

    std::string Take() { return std::move(_text); }

private:
    void Open(char bracket);
    void Close(char bracket);

    std::string _text;
    bool _needsComma = false;
};
