/*
 * Wraps ICU so that callers can work with UTF-8 strings and byte offsets. Case changes and normal
 * forms go through UTF-16 and back by way of Wide and Narrow, while the character and line queries
 * share Boundaries, which walks the UTF-8 bytes in place. Nothing is cached, so each of those
 * queries segments its whole text again.
 */
#include "engine/text/Unicode.h"

#include <memory>
#include <stdexcept>
#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/numfmt.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

namespace Unicode {

namespace {

// ICU reports errors through a status instead of throwing. Warnings, such as a fallback to default
// locale data, are not failures and pass.
void Check(UErrorCode status) {
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("Unicode data is unusable: ") + u_errorName(status));
}

icu::UnicodeString Wide(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string Narrow(const icu::UnicodeString& text) {
    std::string narrow;
    return text.toUTF8String(narrow);
}

std::string NormalizeWith(const icu::Normalizer2* (*form)(UErrorCode&), std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = form(status);
    Check(status);
    return Narrow(normalizer->normalize(Wide(text), status));
}

// The bytes at which the pieces of the text end.
std::vector<size_t> Boundaries(icu::BreakIterator* (*kind)(const icu::Locale&, UErrorCode&), std::string_view text) {
    // ICU calls do nothing once the status holds a failure, so one Check after both calls covers
    // them, and it must come before the iterator is used.
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> iterator(kind(icu::Locale::getRoot(), status));
    const icu::LocalUTextPointer source(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
    Check(status);
    iterator->setText(source.getAlias(), status);
    std::vector<size_t> ends;
    // The first next() already moves past offset 0, so the list leaves out 0 and ends with the
    // size of the text. Empty text gives an empty list. The offsets are bytes because the iterator
    // reads UTF-8 directly.
    for (int32_t end = iterator->next(); end != icu::BreakIterator::DONE; end = iterator->next())
        ends.push_back(end);
    return ends;
}

std::vector<size_t> CharacterEnds(std::string_view text) {
    return Boundaries(icu::BreakIterator::createCharacterInstance, text);
}

// Covers the precomposed syllables only; separate jamo, as in decomposed text, lie outside this
// range.
bool IsHangul(char32_t codePoint) {
    return codePoint >= 0xAC00 && codePoint <= 0xD7A3;
}

} // namespace

std::string Normalize(std::string_view text) {
    return NormalizeWith(icu::Normalizer2::getNFCInstance, text);
}

std::string NormalizeCompatible(std::string_view text) {
    return NormalizeWith(icu::Normalizer2::getNFKCInstance, text);
}

// The root locale keeps the result the same on every machine: "I" becomes "i" even where the
// system is Turkish.
std::string ToLower(std::string_view text) {
    return Narrow(Wide(text).toLower(icu::Locale::getRoot()));
}

// The result can be longer than the text, as "ß" becomes "SS".
std::string ToUpper(std::string_view text) {
    return Narrow(Wide(text).toUpper(icu::Locale::getRoot()));
}

std::string GroupDigits(int64_t number, const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(locale, status));
    Check(status);
    icu::UnicodeString text;
    return Narrow(format->format(number, text));
}

size_t CountCharacters(std::string_view text) {
    return CharacterEnds(text).size();
}

// An "e" with a combining accent (3 bytes) followed by "a" has the ends 3 and 4, so one character
// keeps 3 bytes. The result is a view into the same text.
std::string_view Truncate(std::string_view text, size_t characters) {
    const auto ends = CharacterEnds(text);
    return characters >= ends.size() ? text : text.substr(0, characters == 0 ? 0 : ends[characters - 1]);
}

// From inside a character this gives that character's end: with the ends 3 and 4, offsets 0 to 2
// give 3.
size_t NextCharacter(std::string_view text, size_t offset) {
    const auto ends = CharacterEnds(text);
    const auto next = std::upper_bound(ends.begin(), ends.end(), offset);
    return next == ends.end() ? text.size() : *next;
}

// From inside a character this gives that character's own start: with the ends 3 and 4, offset 4
// gives 3, and offsets 0 to 3 give 0.
size_t PreviousCharacter(std::string_view text, size_t offset) {
    const auto ends = CharacterEnds(text);
    const auto next = std::lower_bound(ends.begin(), ends.end(), offset);
    return next == ends.begin() ? 0 : *(next - 1);
}

std::vector<size_t> LineBreaks(std::string_view text) {
    auto breaks = Boundaries(icu::BreakIterator::createLineInstance, text);
    // The standard lets Korean break between any two syllables, but it reads better wrapped at its spaces.
    std::erase_if(breaks, [text](size_t at) {
        // The end of the text is kept as a break, and there is nothing after it to decode.
        if (at >= text.size())
            return false;
        // Boundaries never yields 0, so this cannot wrap around. The loop then steps back over
        // trail bytes to the lead byte of the code point before the break.
        size_t before = at - 1;
        while (before > 0 && U8_IS_TRAIL(text[before]))
            --before;
        const char32_t left = Decode(text, before);
        const char32_t right = Decode(text, at);
        // In "가 나" the break at byte 4 follows a space and stays; in "가나" the one at byte 3 goes.
        return !IsSpace(left) && (IsHangul(left) || IsHangul(right));
    });
    return breaks;
}

// The offset must lie inside the text. Malformed bytes read as U+FFFD and still move the offset
// on, so a loop over the text ends.
char32_t Decode(std::string_view text, size_t& offset) {
    UChar32 codePoint = 0;
    U8_NEXT_OR_FFFD(text.data(), offset, text.size(), codePoint);
    return codePoint;
}

bool IsLetterOrDigit(char32_t codePoint) {
    return u_isalnum(static_cast<UChar32>(codePoint));
}

bool IsOther(char32_t codePoint) {
    return (U_GET_GC_MASK(static_cast<UChar32>(codePoint)) & U_GC_C_MASK) != 0;
}

// Includes the no-break space, so this does not tell whether a line may break there.
bool IsSpace(char32_t codePoint) {
    return u_isUWhiteSpace(static_cast<UChar32>(codePoint));
}

// The second test adds code points that are not controls, such as variation selectors.
bool IsInvisible(char32_t codePoint) {
    const auto character = static_cast<UChar32>(codePoint);
    return u_iscntrl(character) || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsMark(char32_t codePoint) {
    return (U_GET_GC_MASK(static_cast<UChar32>(codePoint)) & U_GC_M_MASK) != 0;
}

} // namespace Unicode
