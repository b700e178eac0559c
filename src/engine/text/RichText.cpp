/*
 * Separates a tagged string into bare text and styled spans. TagReader copies characters across
 * and keeps a stack for colours and another for sizes, whose tops style the current span. A span
 * is closed before either stack changes, so the spans cover the text without gaps.
 */
#include "engine/text/RichText.h"

#include "engine/core/Strings.h"

namespace {

// "40", "+4", "-4" or "80%".
std::optional<float> ParseScale(std::string_view value, float fontSize) {
    const bool isShare = value.ends_with('%');
    const bool isStep = value.starts_with('+') || value.starts_with('-');
    value.remove_suffix(isShare ? 1 : 0);
    value.remove_prefix(value.starts_with('+') ? 1 : 0);
    const auto number = Strings::ParseNumber(value);
    if (!number)
        return std::nullopt;
    // With a font size of 20, "40" gives 2, "+4" gives 1.2, "-4" gives 0.8 and "80%" gives 0.8.
    // The minus stays in the number, so a step only has to be added to 1.
    const auto scale = static_cast<float>(*number / (isShare ? 100 : fontSize) + (isStep ? 1 : 0));
    return std::clamp(scale, 0.05f, 20.f);
}

class TagReader {
public:
    explicit TagReader(float fontSize) : _fontSize(fontSize) {}

    RichText Read(std::string_view tagged) {
        for (size_t i = 0; i < tagged.size(); ++i) {
            const size_t close = tagged[i] == '<' ? tagged.find('>', i) : std::string_view::npos;
            // For an unknown tag only the "<" is copied and reading goes on right behind it, so
            // "<<br>" becomes "<" and a line break.
            if (close != std::string_view::npos && Apply(Strings::ToLower(tagged.substr(i + 1, close - i - 1))))
                i = close;
            else
                _result.Text += tagged[i];
        }
        // Closes the last stretch, so even an empty text has one span and the last one ends where
        // the text does.
        EndSpan();
        return std::move(_result);
    }

private:
    // False means that the tag is not understood, or its value is not, and must stay as text.
    bool Apply(std::string tag) {
        std::erase(tag, '"');
        if (tag == "br" || tag == "br/") {
            _result.Text += '\n';
            return true;
        }
        if (tag.starts_with("color="))
            return Open(_tints, Color::Parse(tag.substr(6)));
        if (tag.starts_with("size="))
            return Open(_scales, ParseScale(tag.substr(5), _fontSize));
        return (tag == "/color" && Close(_tints)) || (tag == "/size" && Close(_scales));
    }

    template <class T>
    bool Open(std::vector<T>& stack, std::optional<T> value) {
        // An inner size replaces the outer one and does not multiply it, as both are shares of the
        // text's own size.
        if (value) {
            EndSpan();
            stack.push_back(*value);
        }
        return value.has_value();
    }

    template <class T>
    bool Close(std::vector<T>& stack) {
        // A closing tag without an opening one is taken out of the text and changes no style.
        EndSpan();
        if (!stack.empty())
            stack.pop_back();
        return true;
    }

    // Tags side by side make empty spans, which shape to nothing in Typesetter.
    void EndSpan() {
        _result.Spans.push_back({_result.Text.size(), _tints.empty() ? std::nullopt : std::optional(_tints.back()),
                                 _scales.empty() ? 1 : _scales.back()});
    }

    float _fontSize;
    RichText _result;
    std::vector<Color> _tints;
    std::vector<float> _scales;
};

} // namespace

RichText RichText::Parse(std::string_view tagged, float fontSize) {
    return TagReader(fontSize).Read(tagged);
}
