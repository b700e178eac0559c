/*
 * Keeps one atlas picture for each distinct glyph request and draws it at first use. The map and
 * the atlas group are emptied together, since the entries hold regions of its pages.
 */
#include "engine/text/GlyphCache.h"

#include "engine/render/Atlas.h"
#include "engine/scene/World.h"
#include "engine/text/FontFace.h"

namespace {

constexpr std::string_view ATLAS_GROUP = "text";
constexpr size_t MAX_PAGES = 2;

} // namespace

size_t GlyphCache::Hash::operator()(const Request& request) const {
    size_t hash = std::hash<const FontFace*>()(request.Face) + request.Index;
    // Steps of a quarter pixel stay distinct in the hash: 0.25 counts as 1 and 0.5 as 2.
    for (float length : {request.Size, request.Outline, request.Shift})
        hash = hash * 1021 + static_cast<size_t>(length * 4);
    return hash;
}

const GlyphCache::Entry& GlyphCache::Get(const Request& request) {
    const auto [entry, isNew] = _entries.try_emplace(request);
    if (isNew) {
        const auto [pixels, corner] =
            request.Face->Rasterize(request.Index, request.Size, request.Outline, request.Shift);
        // A blank glyph keeps its empty entry, so it is not drawn again at each request.
        if (pixels.Width > 0)
            entry->second = {World::Get<Atlas>().Add(ATLAS_GROUP, pixels),
                             {corner, corner + Vec2(pixels.Width, pixels.Height)}};
    }
    return entry->second;
}

void GlyphCache::Run(Phase phase) {
    // Input is the first phase of a frame, so nothing laid out or drawn later in it refers to the
    // old pages. Two pages may stay; a third brings the clearing.
    if (phase != Phase::Input || World::Get<Atlas>().PageCount(ATLAS_GROUP) <= MAX_PAGES)
        return;
    _entries.clear();
    World::Get<Atlas>().Clear(ATLAS_GROUP);
}
