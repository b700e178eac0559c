/*
 * Opens installed fonts and turns text into glyphs and glyphs into pictures. FontLibrary finds a
 * file through fontconfig and owns the FontFace made from it. Each face reads its file twice:
 * HarfBuzz shapes the text and tells which characters exist, and FreeType draws the outlines. Both
 * count glyphs by the same index, so what Shape returns can go to Rasterize. Shaping is in ems and
 * needs no size, while drawing is in pixels.
 */
#include "engine/text/FontFace.h"

#include "engine/core/Log.h"
#include "engine/text/Unicode.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include <stdexcept>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace {

// Positions come from the shaper in whole numbers, so an em is made large.
constexpr int SHAPING_EM = 4096;
// In ems. One family's bold is lighter than another's; thickened to this stem, they look alike side by side.
constexpr float BOLD_STEM = 0.13f;
constexpr float MOST_THICKENING = 0.025f;

// FreeType counts in 64ths of a pixel, so 1.5 pixels become 96.
FT_F26Dot6 Fixed(float pixels) {
    return std::lround(pixels * 64);
}

// Replaces the glyph with its outer border, filled, which is larger by that many pixels on each
// side. If no stroker can be made, the glyph stays as it was.
void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, Fixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

FontFace::Picture PictureOf(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    if (width == 0 || height == 0)
        return {};
    // The clear margin moves the corner one pixel left and down. With 10 rows and a top of 8, the
    // lowest row starts at -2 and the corner lies at -3.
    FontFace::Picture picture{Bitmap(width + 2, height + 2), Vec2(glyph.left - 1, glyph.top - height - 1)};
    // Rows are found by the pitch, since FreeType may pad them beyond the width. The coverage goes
    // into every channel of the pixel.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.Pixels.At(x + 1, y + 1).fill(glyph.bitmap.buffer[y * glyph.bitmap.pitch + x]);
    return picture;
}

} // namespace

FontFace::FontFace(FT_Library library, const char* file, int index) {
    if (FT_New_Face(library, file, index, &_outlines) != 0)
        throw std::runtime_error(fmt::format("{} cannot be read", file));
    hb_blob_t* blob = hb_blob_create_from_file(file);
    hb_face_t* face = hb_face_create(blob, index);
    _shaper = hb_font_create(face);
    hb_font_set_scale(_shaper, SHAPING_EM, SHAPING_EM);
    // The font keeps its own reference to the face, and the face to the blob, so these two can be
    // let go here.
    hb_face_destroy(face);
    hb_blob_destroy(blob);

    hb_codepoint_t stem = 0;
    hb_glyph_extents_t extents{};
    // A stem of 0.11 em is thickened by 0.02. One of 0.08 would need 0.05 but gets the limit of
    // 0.025, and one of 0.15 is left alone. Without a measurable capital I, nothing is thickened.
    if (hb_font_get_nominal_glyph(_shaper, 'I', &stem) && hb_font_get_glyph_extents(_shaper, stem, &extents))
        _thickening = std::clamp(BOLD_STEM - static_cast<float>(extents.width) / SHAPING_EM, 0.f, MOST_THICKENING);
}

FontFace::~FontFace() {
    hb_font_destroy(_shaper);
    FT_Done_Face(_outlines);
}

bool FontFace::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    if (!hb_font_get_nominal_glyph(_shaper, character, &glyph))
        return false;
    // Some fonts list characters for which they hold only a blank.
    hb_glyph_extents_t extents{};
    // ASCII and spaces pass without the test for ink, as a space is rightly blank.
    return character < 0x80 || Unicode::IsSpace(character) ||
           (hb_font_get_glyph_extents(_shaper, glyph, &extents) && extents.width != 0);
}

std::vector<FontFace::Shaped> FontFace::Shape(std::string_view text, size_t begin, size_t end) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    // The whole text goes in, with the range marked, so the shaper sees the neighbours as context
    // and its clusters are byte offsets from the start of the text.
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), begin, static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // The device's language must not pick the forms: each font is already the one for its language.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Direction and language are already set, so this fills in only the script.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_shaper, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    constexpr float EM = SHAPING_EM;
    std::vector<Shaped> shaped(count);
    // Several glyphs may carry the same cluster, which marks them as one unit that Typesetter must
    // not split. An advance of 2048 comes out as 0.5 em.
    for (unsigned i = 0; i < count; ++i)
        shaped[i] = {glyphs[i].codepoint, glyphs[i].cluster, static_cast<float>(places[i].x_advance) / EM,
                     Vec2(places[i].x_offset, places[i].y_offset) / EM};
    return shaped;
}

FontFace::Picture FontFace::Rasterize(uint32_t glyph, float size, float outline, float shift) const {
    FT_Glyph shape = nullptr;
    // At 72 dots an inch a point is a pixel, so the size can be passed as it is.
    if (FT_Set_Char_Size(_outlines, 0, Fixed(size), 72, 72) != 0 ||
        FT_Load_Glyph(_outlines, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0)
        return {};
    const float extra = _thickening * size;
    FT_Outline_Embolden(&_outlines->glyph->outline, Fixed(extra));
    // Emboldening grows the shape to the right and up, so half of the growth is taken back to keep
    // it centred. At 40 pixels and a thickening of 0.02 the growth is 0.8, so the shape moves 0.4
    // left and down, before the shift is added.
    FT_Outline_Translate(&_outlines->glyph->outline, Fixed(shift - extra / 2), Fixed(-extra / 2));
    if (FT_Get_Glyph(_outlines->glyph, &shape) != 0)
        return {};
    // Has to come before the conversion below, since only an outline can be stroked.
    if (outline > 0)
        Grow(_outlines->glyph->library, shape, outline);

    Picture picture;
    // On success the bitmap glyph replaces the outline, which is freed, and only then does the
    // cast hold. On failure the outline stays in place, so the single FT_Done_Glyph below fits
    // both cases.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        picture = PictureOf(*reinterpret_cast<FT_BitmapGlyph>(shape));
    FT_Done_Glyph(shape);
    return picture;
}

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&_library) != 0)
        throw std::runtime_error("the font library cannot start");
    // This may give null, which fontconfig's calls take as the current configuration.
    _installed = FcInitLoadConfigAndFonts();
}

FontLibrary::~FontLibrary() {
    // The faces must go before the library, because FT_Done_FreeType closes any face still open
    // and their destructors would then close it again.
    _faces.clear();
    FT_Done_FreeType(_library);
    if (_installed)
        FcConfigDestroy(_installed);
}

FontFace* FontLibrary::Open(const std::string& family) {
    const auto [entry, isNew] = _faces.try_emplace(family);
    std::unique_ptr<FontFace>& face = entry->second;
    // A failed family keeps its null entry, so it is neither searched for nor logged a second
    // time.
    if (!isNew)
        return face.get();

    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    FcConfigSubstitute(_installed, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    // Gives the nearest match, so a family that is not installed usually yields some other font,
    // not null.
    const Pattern match(FcFontMatch(_installed, wanted.get(), &result), FcPatternDestroy);

    FcChar8* file = nullptr;
    int index = 0;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        Log::Error("The font {} is not installed", family);
        return nullptr;
    }
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // `file` points into the match, which must therefore live until the face is made. If the
    // constructor throws, the entry stays null.
    Log::Guard(family,
               [&] { face = std::make_unique<FontFace>(_library, reinterpret_cast<const char*>(file), index); });
    return face.get();
}

void FontLibrary::ReportMissing(char32_t character, std::string_view text) {
    if (_missing.find(character) != std::u32string::npos)
        return;
    _missing += character;
    Log::Error("Missing glyph U+{:04X} in \"{}\"", static_cast<uint32_t>(character), text);
}
