/*
 * Appends JSON pieces to one string and places the commas with a single flag. Values and opening
 * brackets go through Raw, which puts a comma first if the flag is set and then sets it. Key and
 * Open clear it again, because what follows them takes no comma. Callers must nest brackets and
 * pair keys with values themselves.
 */
#include "engine/core/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <fmt/core.h>
#include <unicode/utf8.h>

namespace {

template <class T>
void WriteNumber(JsonWriter& writer, T value) {
    // Enough for any int64_t (20 characters) and the shortest form of any double (24).
    char buffer[32];
    writer.Raw({buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr});
}

} // namespace

void JsonWriter::Key(std::string_view name) {
    String(name);
    _text += ':';
    _needsComma = false;
}

void JsonWriter::Int(int64_t value) {
    WriteNumber(*this, value);
}

void JsonWriter::Number(float value) {
    WriteNumber(*this, std::isfinite(value) ? value : 0);
}

void JsonWriter::Number(double value) {
    WriteNumber(*this, std::isfinite(value) ? value : 0);
}

void JsonWriter::String(std::string_view text) {
    // Raw puts the comma before the opening quote; the rest is appended directly, so no comma can
    // land inside the string.
    Raw("\"");
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    for (size_t next = 0; next < text.size();) {
        const size_t start = next;
        UChar32 code = 0;
        U8_NEXT(bytes, next, text.size(), code);
        if (code < 0)
            _text += "\uFFFD";
        else if (code < ' ')
            _text += fmt::format("\\u{:04x}", code);
        else if (code == '"' || code == '\\')
            _text += {'\\', text[start]};
        else if (code < 0x80)
            _text += text[start];
        else
            _text.append(text, start, next - start);
    }
    _text += '"';
}

void JsonWriter::Raw(std::string_view json) {
    if (_needsComma)
        _text += ',';
    _text += json;
    _needsComma = true;
}

void JsonWriter::Open(char bracket) {
    Raw({&bracket, 1});
    _needsComma = false;
}

void JsonWriter::Close(char bracket) {
    _text += bracket;
    _needsComma = true;
}
