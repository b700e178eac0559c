#pragma once

#include "engine/core/Strings.h"
#include "engine/render/Texture.h"
#include "engine/scene/System.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct _FcConfig; // NOLINT(bugprone-reserved-identifier): fontconfig names it so
struct hb_font_t;

// One font file, which shapes text and draws its glyphs.
class FontFace {
public:
    // Lengths are in ems.
    struct Shaped {
        uint32_t Index;
        uint32_t Offset;
        float Advance;
        Vec2 Shift;
    };

    // A white glyph with a clear pixel all round. Corner is its bottom left, in pixels from the pen.
    struct Picture {
        Bitmap Pixels;
        Vec2 Corner{0};
    };

    // Throws if the file cannot be read.
    FontFace(FT_LibraryRec_* library, const char* file, int index);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool Has(char32_t character) const;
    // Shapes the bytes from `begin` to `end`. Offsets count from the start of the whole text.
    std::vector<Shaped> Shape(std::string_view text, size_t begin, size_t end) const;
    // All in pixels: the size of an em, how far the shape is grown for an outline, and how far it is moved right.
    Picture Rasterize(uint32_t glyph, float size, float outline, float shift) const;

private:
    FT_FaceRec_* _outlines = nullptr;
    hb_font_t* _shaper = nullptr;
    // In ems: how much thicker than the file has them the strokes are drawn.
    float _thickening = 0;
};

// The font files of this device, each opened once.
class FontLibrary : public System {
public:
    FontLibrary();
    ~FontLibrary() override;

    // The bold face of that family, or the nearest that is installed. Null if there is no font at all.
    FontFace* Open(const std::string& family);
    // Logs each character once.
    void ReportMissing(char32_t character, std::string_view text);

private:
    FT_LibraryRec_* _library = nullptr;
    _FcConfig* _installed = nullptr;
    StringMap<std::unique_ptr<FontFace>> _faces;
    std::u32string _missing;
};
