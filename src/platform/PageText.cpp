/*
 * Turns HTML into blocks of text in one pass, without building a tree. PageReader moves _at
 * through the page: a tag ends the current _block or gives it a kind, other characters and
 * entities are added to its text, and EndBlock moves it to _blocks. Tags are matched in _lower and
 * text is taken from _html, so the two must keep the same length for _at to fit both.
 */
#include "platform/PageText.h"

#include "engine/core/Strings.h"

#include <charconv>
#include <unicode/unistr.h>

namespace {

using Kind = PageBlock::Kind;

constexpr size_t MAX_BLOCKS = 200;
constexpr size_t MAX_TEXT_BYTES = 40000;
constexpr size_t LONGEST_ENTITY = 10;
constexpr std::string_view MESSAGE_SCHEME = "duskring://";
constexpr std::string_view TAG_STARTS = "abcdefghijklmnopqrstuvwxyz/!?";

// The list needs a space before and after each name: " h1 " is found in " h1 h2 ", while a bare
// "h" is not.
bool IsOneOf(std::string_view name, std::string_view names) {
    return Strings::Contains(names, fmt::format(" {} ", name));
}

// What "&name;" stands for; empty if that is not known.
std::string Entity(std::string_view name) {
    static constexpr std::pair<std::string_view, std::string_view> NAMED[] = {
        {"amp", "&"},   {"lt", "<"},    {"gt", ">"},     {"quot", "\""}, {"apos", "'"},  {"nbsp", " "},  {"copy", "©"},
        {"mdash", "—"}, {"ndash", "–"}, {"hellip", "…"}, {"lsquo", "‘"}, {"rsquo", "’"}, {"ldquo", "“"}, {"rdquo", "”"},
    };
    for (const auto& [known, text] : NAMED)
        if (name == known)
            return std::string(text);
    if (!name.starts_with('#'))
        return "";
    const bool isHex = name.starts_with("#x");
    UChar32 code = 0;
    // "#x41" is read from its third character in base 16 and "#65" from its second in base 10;
    // both give 65, an "A". If no number can be read, code stays 0 and the result is a space.
    std::from_chars(name.begin() + (isHex ? 2 : 1), name.end(), code, isHex ? 16 : 10);
    std::string text;
    return code < ' ' ? " " : icu::UnicodeString(code).toUTF8String(text);
}

class PageReader {
public:
    explicit PageReader(std::string_view html) : _html(html), _lower(Strings::ToLower(html)) {}

    std::vector<PageBlock> Read() {
        for (size_t kept = 0; _at < _html.size() && _blocks.size() < MAX_BLOCKS && kept < MAX_TEXT_BYTES;) {
            // A '<' before anything else, as in "a < b", is kept as text. If it is the last byte,
            // _lower[_at + 1] is the string's closing '\0', which is not in TAG_STARTS.
            if (_html[_at] == '<' && TAG_STARTS.find(_lower[_at + 1]) != std::string_view::npos)
                ReadTag();
            else
                kept += ReadCharacter();
        }
        EndBlock();
        return std::move(_blocks);
    }

private:
    // If the end is missing, this goes to the end of the page, so a comment or script that is not
    // closed swallows the rest.
    void SkipPast(std::string_view end) {
        const size_t found = _lower.find(end, _at);
        _at = found == std::string::npos ? _html.size() : found + end.size();
    }

    void ReadTag() {
        const size_t start = _at;
        SkipPast(_html.substr(_at).starts_with("<!--") ? "-->" : ">");
        const std::string_view tag = std::string_view(_lower).substr(start + 1, _at - start - 1);
        const bool closes = tag.starts_with('/');
        // For "</h2>" the tag is "/h2>": the search starts at 1 to pass over the slash and finds
        // '>' at 3, so the name is the 2 characters "h2".
        const std::string_view name = tag.substr(closes, tag.find_first_of(" \t\r\n/>", 1) - closes);

        if (!closes && IsOneOf(name, " script style title svg noscript template ")) {
            SkipPast(fmt::format("</{}", name));
            SkipPast(">");
        } else if (const size_t link = tag.find(MESSAGE_SCHEME); name == "a" && link != std::string_view::npos) {
            EndBlock();
            const std::string_view path = tag.substr(link + MESSAGE_SCHEME.size());
            _block = {Kind::Message, "", std::string(path.substr(0, path.find_first_of("\"'?> ")))};
        } else if (IsOneOf(name, " h1 h2 h3 h4 h5 h6 li ")) {
            EndBlock();
            // A closing tag sets the kind back, so that text after "</h2>" does not become a
            // heading.
            _block.Is = closes ? Kind::Paragraph : name == "li" ? Kind::ListItem : Kind::Heading;
        } else if (IsOneOf(name, " p div br hr tr ul ol dt dd section article header footer blockquote pre ") ||
                   (name == "a" && _block.Is == Kind::Message)) {
            EndBlock();
        } else if (IsOneOf(name, " td th ")) {
            _block.Text += ' ';
        }
    }

    // Gives the number of bytes that it kept.
    size_t ReadCharacter() {
        std::string text(1, _html[_at++]);
        // For "&amp;" the ';' is found at 3, and the entity's bytes are passed over. With an
        // unknown name, or no ';' within ten bytes, the '&' stays as text.
        if (const size_t length = _html.substr(_at, LONGEST_ENTITY).find(';'); text == "&" && length < LONGEST_ENTITY) {
            if (std::string entity = Entity(_html.substr(_at, length)); !entity.empty()) {
                text = std::move(entity);
                _at += length + 1;
            }
        }
        // Line breaks and tabs count as spaces, and a run of them leaves one. The cast matters
        // where char is signed: bytes of UTF-8 letters would be negative and pass for spaces.
        if (static_cast<unsigned char>(text[0]) <= ' ') {
            if (_block.Text.empty() || _block.Text.ends_with(' '))
                return 0;
            text[0] = ' ';
        }
        _block.Text += text;
        return text.size();
    }

    void EndBlock() {
        _block.Text = std::string(Strings::Trim(_block.Text));
        // An empty block is not stored and keeps its kind, so in "<li><p>one" the "<p>" changes
        // nothing and "one" is still a list item.
        if (!_block.Text.empty())
            _blocks.push_back(std::exchange(_block, {}));
    }

    std::string_view _html;
    std::string _lower;
    size_t _at = 0;
    PageBlock _block;
    std::vector<PageBlock> _blocks;
};

} // namespace

std::vector<PageBlock> ReadPageText(std::string_view html) {
    return PageReader(html).Read();
}
