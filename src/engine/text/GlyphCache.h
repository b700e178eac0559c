#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/System.h"

#include <unordered_map>

class FontFace;

// Glyphs drawn at the pixel sizes they are seen at, kept in the atlas.
class GlyphCache : public System {
public:
    // In pixels, as FontFace::Rasterize takes them.
    struct Request {
        const FontFace* Face;
        uint32_t Index;
        float Size;
        float Outline;
        float Shift;

        bool operator==(const Request&) const = default;
    };

    // A blank glyph has no page. The bounds are pixels from the pen.
    struct Entry {
        TextureRegion Region;
        Rect Bounds;
    };

    const Entry& Get(const Request& request);

    // Starts afresh between two pictures once the sizes of past animations have filled too many pages.
    void Run(Phase phase) override;

private:
    struct Hash {
        size_t operator()(const Request& request) const;
    };

    std::unordered_map<Request, Entry, Hash> _entries;
};
