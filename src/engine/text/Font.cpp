/*
 * Finds the face that can draw a character, asking FontLibrary for a family only when the families
 * before it lack the character.
 */
#include "engine/text/Font.h"

#include "engine/core/Json.h"
#include "engine/scene/World.h"
#include "engine/text/FontFace.h"

namespace {

struct FontFile {
    std::vector<std::string> families;
    FIELDS(families);
};

// Living as a system ties the cached face pointers to the World whose FontLibrary owns the faces.
struct DefaultFont : System {
    Font Families{{"NanumSquareRound", "Noto Sans", "Noto Sans Thai", "Noto Sans CJK KR", "Noto Sans Symbols2"}};
};

} // namespace

std::unique_ptr<Font> Font::Load(const AssetEntry&, std::string_view bytes) {
    FontFile file;
    if (!Json::FromText(bytes, file).empty() || file.families.empty())
        throw std::runtime_error("it holds no list of families");
    return std::make_unique<Font>(std::move(file.families));
}

const Font& Font::Default() {
    return World::Get<DefaultFont>().Families;
}

FontFace* Font::FaceFor(char32_t character) const {
    for (size_t i = 0; i < _families.size(); ++i) {
        // _faces runs parallel to _families. A null is stored as well, so a family that failed is
        // skipped from then on.
        if (i == _faces.size())
            _faces.push_back(World::Get<FontLibrary>().Open(_families[i]));
        if (_faces[i] && _faces[i]->Has(character))
            return _faces[i];
    }
    return nullptr;
}
