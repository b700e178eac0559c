#include "net/PartialJson.h"

#include <vector>

namespace {

// A text that stops after a whole member or element parses once its open brackets are closed.
struct Cut {
    size_t End;
    std::string Closers;
};

// Enough for any damage that a cut near it mends, and a bound on the work that a long spoiled body can cause.
constexpr size_t MAX_TRIES = 32;

// The places where the text could stop: after an opening bracket, before a comma, after a closing bracket.
std::vector<Cut> CutsOf(std::string_view text) {
    std::vector<Cut> cuts;
    std::string closers;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '{':
        case '[':
            closers.insert(closers.begin(), c == '{' ? '}' : ']');
            cuts.push_back({i + 1, closers});
            break;
        case '}':
        case ']':
            if (closers.empty() || closers.front() != c)
                return cuts;
            closers.erase(0, 1);
            cuts.push_back({i + 1, closers});
            break;
        case ',':
            if (!closers.empty())
                cuts.push_back({i, closers});
            break;
        default: break;
        }
    }
    return cuts;
}

} // namespace

std::optional<JsonValue> ReadPartialJson(std::string_view text, std::string* error) {
    if (auto whole = JsonValue::Parse(text, error))
        return whole;
    const std::vector<Cut> cuts = CutsOf(text);
    size_t tries = 0;
    for (auto cut = cuts.rbegin(); cut != cuts.rend() && tries < MAX_TRIES; ++cut, ++tries) {
        const std::string mended = std::string(text.substr(0, cut->End)) + cut->Closers;
        if (auto part = JsonValue::Parse(mended))
            return part;
    }
    return std::nullopt;
}
