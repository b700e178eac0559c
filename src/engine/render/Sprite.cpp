/*
 * Loads sprites cheaply and decodes them late. Load copies the entry's figures and takes only the
 * width from the PNG header; Region picks a reduction for the drawing scale and calls Decode when
 * that level has no page yet. Coloured and white reductions are cached apart, in mutable members,
 * so that drawing works through a const Sprite.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Markup.h"
#include "engine/scene/World.h"

#include <stdexcept>

namespace {

constexpr std::string_view SUFFIX = ".sprite";
// With more texels than this to a pixel, linear filtering skips some of them and the picture shimmers.
constexpr float MAX_TEXELS_PER_PIXEL = 1.7f;

// The width is the first field of the IHDR chunk, behind 8 bytes of signature, 4 of length and 4
// of type.
uint32_t PngWidth(std::string_view file) {
    constexpr size_t OFFSET = 16;
    if (file.size() < OFFSET + 4 || !file.starts_with("\x89PNG"))
        throw std::runtime_error("it is not a PNG file");
    uint32_t width = 0;
    // The high byte comes first, so 0 0 4 0 gives 1024. The cast stops bytes from 0x80 up being
    // sign-extended where char is signed.
    for (char byte : file.substr(OFFSET, 4))
        width = width << 8 | static_cast<uint8_t>(byte);
    return width;
}

} // namespace

std::unique_ptr<Sprite> Sprite::Load(const AssetEntry& entry, std::string_view bytes) {
    if (entry.width <= 0 || entry.height <= 0)
        throw std::runtime_error("it has no size");
    auto sprite = std::make_unique<Sprite>();
    sprite->_key = entry.key;
    sprite->_group = entry.atlas;
    // Only a view is kept, so the bytes must outlive the sprite: Pixels decodes from them later.
    sprite->_file = bytes;
    sprite->_size = {entry.width, entry.height};
    sprite->_pivot = {entry.pivot[0], entry.pivot[1]};
    sprite->_border = {entry.border[0], entry.border[1], entry.border[2], entry.border[3]};
    // The file may be finer or coarser than the entry's units: 512 pixels for a width of 256 give
    // 2.
    sprite->_texelsPerUnit = static_cast<float>(PngWidth(bytes)) / entry.width;
    return sprite;
}

const Sprite* Sprite::Find(std::string_view name) {
    if (name.empty())
        return nullptr;
    const std::string key = std::string(name).append(name.ends_with(SUFFIX) ? "" : SUFFIX);
    const Sprite* sprite = World::Get<AssetStore>().Get<Sprite>(key);
    if (!sprite)
        Log::Error("Missing asset: {}", key);
    return sprite;
}

void Sprite::Read(const Markup& markup, std::string_view attribute, const Sprite*& sprite) {
    if (std::string name; markup.Read(attribute, name))
        sprite = Find(name);
}

const TextureRegion& Sprite::Region(float pixelsPerUnit, bool white) const {
    int level = 0;
    // With 4 texels and 1 pixel to a unit, 4 and 2 exceed 1.7 but 1 does not, so level 2 is taken.
    // The last level serves anything smaller.
    for (float texels = _texelsPerUnit; texels > pixelsPerUnit * MAX_TEXELS_PER_PIXEL && level + 1 < LEVELS;
         texels /= 2)
        ++level;
    const TextureRegion& region = (white ? _white : _coloured)[level];
    if (!region.Page)
        Decode(level, white);
    return region;
}

// The smaller reductions are made along with the wanted one: they are cheap, and decoding again is not.
void Sprite::Decode(int firstLevel, bool white) const {
    // Stands in, as one transparent pixel, when the file cannot be decoded.
    Bitmap picture(1, 1);
    Log::Guard(_key, [&] { picture = Pixels(); });
    if (white)
        picture.Whiten();

    Reductions& reductions = white ? _white : _coloured;
    Vec2 covered(picture.Width, picture.Height);
    // A decode fills every level from its first to the last, so the loop can end at a filled one:
    // after a start at 3, a start at 1 adds only 1 and 2.
    for (int level = 0; level < LEVELS && !reductions[level].Page; ++level) {
        if (level >= firstLevel) {
            // Halving an odd size leaves part of the last column and of the bottom row outside the sprite.
            const Vec2 share = covered / Vec2(picture.Width, picture.Height);
            // A width of 5 is halved to 3 pixels of which 2.5 are covered, a share of 0.83. Y
            // points up here, so the bottom is trimmed by starting at 1 - share.y.
            reductions[level] = World::Get<Atlas>().Add(_group, picture).Part({{0, 1 - share.y}, {share.x, 1}});
        }
        picture = picture.Halved();
        covered /= 2;
    }
}
