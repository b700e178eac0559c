#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 text as its reader sees it. A character here is what a reader would count as one, accents and all.
namespace Unicode {

// The composed form (NFC), and the one that also folds look-alike forms such as full-width letters (NFKC).
// Malformed bytes become U+FFFD.
std::string Normalize(std::string_view text);
std::string NormalizeCompatible(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// "1,234,567", or as the locale ("fr", "id") writes it.
std::string GroupDigits(int64_t number, const char* locale = "en");

size_t CountCharacters(std::string_view text);
// The first so many characters.
std::string_view Truncate(std::string_view text, size_t characters);
// The byte at which the character after or before that byte begins; they stop at the ends of the text.
size_t NextCharacter(std::string_view text, size_t offset);
size_t PreviousCharacter(std::string_view text, size_t offset);

// The bytes, in rising order, before which a line may be broken.
std::vector<size_t> LineBreaks(std::string_view text);

// Reads the code point at `offset` and moves past it.
char32_t Decode(std::string_view text, size_t& offset);
bool IsLetterOrDigit(char32_t codePoint);
bool IsSpace(char32_t codePoint);
// Controls, format marks, private and unassigned code points: none of them is a visible character.
bool IsOther(char32_t codePoint);
// Controls, joiners and the like, which have no shape of their own.
bool IsInvisible(char32_t codePoint);
// An accent or a vowel sign that sits on the character before it.
bool IsMark(char32_t codePoint);

} // namespace Unicode
