/*
 * Turns XML text into a tree of Markup elements and converts their attributes to typed values on
 * demand. Each element keeps the place it was written, which goes into its errors. Reading an
 * attribute marks it, and CheckAllRead later fails on what was left unmarked, so it has to run
 * after all the readers.
 */
#include "engine/scene/Markup.h"

#include "engine/core/Strings.h"

#include <fmt/core.h>
#include <pugixml.hpp>
#include <stdexcept>

struct MarkupParser {
    // The attribute in which the bake records where an element was written.
    static constexpr std::string_view ORIGIN = "at";

    std::string_view Xml;
    std::string_view Source;

    std::string PlaceOf(ptrdiff_t offset) const {
        const auto before = Xml.substr(0, std::max<ptrdiff_t>(offset, 0));
        return fmt::format("{}:{}", Source, 1 + std::count(before.begin(), before.end(), '\n'));
    }

    Markup Convert(const pugi::xml_node& element) const {
        Markup markup;
        markup._tag = element.name();
        for (const auto& attribute : element.attributes()) {
            if (attribute.name() == ORIGIN)
                markup._place = attribute.value();
            else
                markup._attributes.push_back({attribute.name(), attribute.value()});
        }
        // The line in the parsed text serves only where no origin was recorded.
        if (markup._place.empty())
            markup._place = PlaceOf(element.offset_debug());
        // Text between elements is dropped.
        for (const auto& child : element.children())
            if (child.type() == pugi::node_element)
                markup._children.push_back(Convert(child));
        return markup;
    }
};

Markup Markup::Parse(std::string_view xml, std::string_view source) {
    const MarkupParser parser{xml, source};
    pugi::xml_document document;
    // Naming the encoding keeps pugixml from converting the text, so its offsets count bytes of
    // `xml`, as PlaceOf needs.
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw std::runtime_error(fmt::format("{}: {}", parser.PlaceOf(result.offset), result.description()));
    return parser.Convert(document.document_element());
}

// The pointers lead into this element's own children and must not outlive them.
std::vector<const Markup*> Markup::Data(std::string_view tag) const {
    std::vector<const Markup*> found;
    for (const Markup& child : _children)
        if (child._tag == tag)
            found.push_back(&child);
    return found;
}

// Does not mark the attribute as read, so one that is only tested for still fails CheckAllRead.
bool Markup::Has(std::string_view name) const {
    return std::any_of(_attributes.begin(), _attributes.end(), [name](const Attribute& a) { return a.Name == name; });
}

void Markup::Fail(const std::string& problem) const {
    throw std::runtime_error(fmt::format("{}: <{}>: {}", _place, _tag, problem));
}

void Markup::FailOn(std::string_view name, const std::string* value) const {
    Fail(value ? fmt::format("{} cannot be \"{}\"", name, *value) : fmt::format("the attribute {} is missing", name));
}

void Markup::CheckAllRead() const {
    for (const Attribute& attribute : _attributes)
        if (!attribute.WasRead)
            Fail("unknown attribute " + attribute.Name);
    for (const Markup& child : _children)
        child.CheckAllRead();
}

// Only the first attribute of a name is marked, so a duplicate is reported by CheckAllRead.
const std::string* Markup::Take(std::string_view name) const {
    for (const Attribute& attribute : _attributes) {
        if (attribute.Name == name) {
            attribute.WasRead = true;
            return &attribute.Value;
        }
    }
    return nullptr;
}

bool Markup::Convert(const std::string& text, std::string& value) {
    value = text;
    return true;
}

// Just the exact words "true" and "false" pass.
bool Markup::Convert(const std::string& text, bool& value) {
    value = text == "true";
    return value || text == "false";
}

bool Markup::Convert(const std::string& text, int& value) {
    const auto number = Strings::ParseInt(text);
    value = static_cast<int>(number.value_or(0));
    // An empty result equals no value, and a number too large for an int is changed by the cast,
    // so both fail here.
    return number == value;
}

bool Markup::Convert(const std::string& text, float& value) {
    const auto number = Strings::ParseNumber(text);
    value = static_cast<float>(number.value_or(0));
    return number.has_value();
}

bool Markup::Convert(const std::string& text, Vec2& value) {
    std::vector<float> numbers;
    if (!Convert(text, numbers) || numbers.empty() || numbers.size() > 2)
        return false;
    // With one number, front and back are the same element: "2" gives (2, 2), and "3 4" gives (3,
    // 4).
    value = {numbers.front(), numbers.back()};
    return true;
}

bool Markup::Convert(const std::string& text, Color& value) {
    const auto color = Color::Parse(text);
    // A colour that cannot be parsed leaves `value` as it was.
    value = color.value_or(value);
    return color.has_value();
}

// The template for lists of other types calls this overload to split its text; without it, that
// call would pick the template itself and never end.
bool Markup::Convert(const std::string& text, std::vector<std::string>& value) {
    const auto words = Strings::Split(text, ' ');
    value.assign(words.begin(), words.end());
    return true;
}
