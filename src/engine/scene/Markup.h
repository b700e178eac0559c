#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

// One element of a template. Whatever is wrong with it is thrown as an error that names its file and line.
class Markup {
public:
    // `source` names the text in errors, for elements that the bake has not marked with their origin.
    static Markup Parse(std::string_view xml, std::string_view source);

    const std::string& Tag() const { return _tag; }
    const std::vector<Markup>& Children() const { return _children; }
    // The children with that lower-case tag: data for the component, such as the keys of a clip.
    std::vector<const Markup*> Data(std::string_view tag) const;

    bool Has(std::string_view name) const;

    // Sets `value` from the attribute, if there is one, and says whether there was. Lists are separated by spaces,
    // and one number gives both sides of a Vec2.
    template <class T>
    bool Read(std::string_view name, T& value) const {
        const std::string* text = Take(name);
        if (text && !Convert(*text, value))
            FailOn(name, text);
        return text != nullptr;
    }

    template <class T>
    T Get(std::string_view name, T fallback) const {
        Read(name, fallback);
        return fallback;
    }

    template <class T>
    T Require(std::string_view name) const {
        T value{};
        if (!Read(name, value))
            FailOn(name, nullptr);
        return value;
    }

    [[noreturn]] void Fail(const std::string& problem) const;
    // Fails on the first attribute in this tree that nothing has read, which is nearly always a typing slip.
    void CheckAllRead() const;

private:
    friend struct MarkupParser;

    struct Attribute {
        std::string Name;
        std::string Value;
        mutable bool WasRead = false;
    };

    const std::string* Take(std::string_view name) const;
    [[noreturn]] void FailOn(std::string_view name, const std::string* value) const;

    static bool Convert(const std::string& text, std::string& value);
    static bool Convert(const std::string& text, bool& value);
    static bool Convert(const std::string& text, int& value);
    static bool Convert(const std::string& text, float& value);
    static bool Convert(const std::string& text, Vec2& value);
    static bool Convert(const std::string& text, Color& value);
    static bool Convert(const std::string& text, std::vector<std::string>& value);

    template <NamedEnum E>
    static bool Convert(const std::string& text, E& value) {
        const auto member = ParseEnum<E>(text);
        value = member.value_or(value);
        return member.has_value();
    }

    template <class T>
    static bool Convert(const std::string& text, std::vector<T>& list) {
        std::vector<std::string> words;
        Convert(text, words);
        list.resize(words.size());
        for (size_t i = 0; i < words.size(); ++i)
            if (!Convert(words[i], list[i]))
                return false;
        return true;
    }

    std::string _tag;
    std::string _place;
    std::vector<Attribute> _attributes;
    std::vector<Markup> _children;
};
