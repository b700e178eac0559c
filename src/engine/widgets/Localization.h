#pragma once

#include "engine/scene/System.h"

#include <functional>
#include <string>
#include <string_view>

class Font;

// Where labels get the texts that their templates name, and the font of the current language.
class Localization : public System {
public:
    using Lookup = std::function<std::string(std::string_view textId)>;

    // Call it again when the language changes: every label that exists is brought up to date.
    void Set(Lookup lookup, const Font* font);
    // The font of labels from the next time each is shown; those in sight keep theirs.
    void SetCurrentFont(const Font* font) { _font = font; }

    // Empty until a lookup has been set.
    std::string Text(std::string_view textId) const { return _lookup ? _lookup(textId) : std::string(); }
    const Font* CurrentFont() const { return _font; }

private:
    Lookup _lookup;
    const Font* _font = nullptr;
};
