#pragma once

#include "engine/assets/Asset.h"

class FontFace;

// A list of installed font families in bold, first choice first. Each character is drawn by the first that has it.
class Font : public Asset {
public:
    static constexpr std::string_view TYPE = "font";
    static std::unique_ptr<Font> Load(const AssetEntry& entry, std::string_view bytes);

    // Serves wherever no other is set, and needs no catalogue.
    static const Font& Default();

    explicit Font(std::vector<std::string> families) : _families(std::move(families)) {}

    // Null if no family has the character.
    FontFace* FaceFor(char32_t character) const;

private:
    std::vector<std::string> _families;
    // Opened one by one, as the earlier ones turn out to lack something.
    mutable std::vector<FontFace*> _faces;
};
