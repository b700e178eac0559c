/*
 * Damages a text by a few random changes of two sorts: swapping a value found in it, or cutting,
 * copying and overwriting raw bytes. Mutate decides once for each text whether its form is kept,
 * and only if not do byte changes mix with the swaps. Every choice draws from the one random
 * stream of the object, so adding, removing or reordering a draw changes all later cases of a
 * seed.
 */
#include "fuzz/Mutator.h"

#include <vector>

namespace {

constexpr std::string_view NUMBERS[] = {"0",
                                        "-1",
                                        "1",
                                        "2",
                                        "7",
                                        "31",
                                        "255",
                                        "50001",
                                        "1000000",
                                        "2147483647",
                                        "-2147483648",
                                        "2147483648",
                                        "9223372036854775807",
                                        "0.5",
                                        "-0.5",
                                        "1e-30",
                                        "1e38",
                                        "-1e38",
                                        "1e308"};
constexpr std::string_view TEXTS[] = {"",
                                      " ",
                                      "0",
                                      "-1",
                                      "nan",
                                      "inf",
                                      "{0}{1}{",
                                      "%n%s",
                                      "../..",
                                      "달빛😀",
                                      "'; --",
                                      "0001-01-01T00:00:00Z",
                                      "9999-12-31T23:59:59Z",
                                      "<size=1e9>x",
                                      "<color=#"};
// Pieces of JSON and markup, along with broken characters: a byte that UTF-8 never uses, the first
// two bytes of a longer sequence, and half of a surrogate pair.
constexpr std::string_view SCRAPS[] = {
    "null", "true", "[]", "{}", "[", "{",  "\"",   ",",        "\\",   "\\u0000", "\\ud800", "<",         ">",
    "</",   "/>",   "&",  "&#", "=", "\n", "\xff", "\xe2\x80", "<br>", "<size=",  "</size>", "<size=0%>", "</color>"};

enum class Kind { Number, Text, Flag };

// A range of bytes in the searched text, without the quotes for a text. It holds only until that
// text changes, so values are searched anew for each swap.
struct Value {
    Kind Is;
    size_t Start;
    size_t Size;
};

// The numbers, flags and quoted texts, whatever the format. Digits inside a text count as a number too.
std::vector<Value> FindValues(std::string_view text) {
    std::vector<Value> values;
    // Where the open text begins, or npos outside of quotes.
    size_t quote = std::string::npos;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '"' && quote == std::string::npos) {
            quote = at + 1;
        } else if (text[at] == '"') {
            // A quoted text before a colon is a key and is left out, so that records keep their
            // member names. In {"a": "b7"} this finds the number 7 and then the text b7, but not
            // a.
            if (!text.substr(at + 1).starts_with(':'))
                values.push_back({Kind::Text, quote, at - quote});
            quote = std::string::npos;
        } else if (text[at] == '-' || (text[at] >= '0' && text[at] <= '9')) {
            // An exponent is not part of the number: 1e5 yields 1 and 5 as two values.
            const size_t end = std::min(text.find_first_not_of("0123456789.", at + 1), text.size());
            values.push_back({Kind::Number, at, end - at});
            at = end - 1;
        } else if (text.substr(at).starts_with("true") || text.substr(at).starts_with("false")) {
            values.push_back({Kind::Flag, at, text[at] == 't' ? 4u : 5u});
        }
    }
    return values;
}

} // namespace

std::string Mutator::Mutate(std::string text) {
    const bool keepsForm = OneIn(2);
    // Three texts in four get 1 to 3 changes, the others 1 to 12.
    for (size_t changes = 1 + Below(OneIn(4) ? 12 : 3); changes > 0; --changes) {
        if (keepsForm || OneIn(3))
            SwapValue(text);
        else
            DamageBytes(text);
    }
    return text;
}

void Mutator::SwapValue(std::string& text) {
    const std::vector<Value> values = FindValues(text);
    if (values.empty())
        return;
    // A record's own members tend to come before its long lists.
    const Value& value = values[Below(OneIn(2) ? std::min<size_t>(values.size(), 40) : values.size())];
    const Value& other = Pick(values);
    // A flag draws a text here too, but the next step replaces it with the opposite flag.
    std::string replacement(value.Is == Kind::Number ? Pick(NUMBERS) : Pick(TEXTS));
    if (value.Is == Kind::Flag)
        replacement = value.Size == 4 ? "false" : "true";
    else if (other.Is == value.Is && OneIn(2))
        replacement = text.substr(other.Start, other.Size);
    else if (OneIn(12))
        replacement = "null";
    text.replace(value.Start, value.Size, replacement);
}

void Mutator::DamageBytes(std::string& text) {
    const size_t at = Below(text.size());
    const size_t size = 1 + Below(OneIn(2) ? 4 : 200);
    // From one opening bracket to a later one, which often is a whole row or element.
    const size_t row = std::min(text.find_first_of("{<", at), text.size());
    // Without a later bracket the size is far too large, and erase and substr cut it off at the
    // end of the text. In [{"a":1},{"a":2}] with at 0, row is 1 and rowSize 8, which takes the
    // first record with its comma.
    const size_t rowSize = text.find_first_of("{<", row + 1) - row;
    switch (Below(8)) {
    case 0: text.resize(at); break;
    case 1: text.erase(at, size); break;
    case 2: text.replace(at, 1, 1, static_cast<char>(Below(256))); break;
    case 3: text.insert(at, Pick(SCRAPS)); break;
    case 4: text.insert(at, text.substr(Below(text.size()), size)); break;
    case 5: text.erase(row, rowSize); break;
    case 6: text.insert(row, text.substr(row, rowSize)); break;
    default:
        // Up to 299 copies of at most 64 bytes add no more than 19136 bytes. If the piece opens an
        // element without closing it, the copies nest that deep.
        const std::string piece = text.substr(row, std::min<size_t>(rowSize, 64));
        for (size_t copies = Below(300); copies > 0; --copies)
            text.insert(row, piece);
    }
}
