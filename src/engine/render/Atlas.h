#pragma once

#include "engine/core/Strings.h"
#include "engine/render/Texture.h"
#include "engine/scene/System.h"

// Packs pictures into shared pages as they are first drawn, so that what is drawn together goes out together.
class Atlas : public System {
public:
    // The group whose pictures each get a texture of their own, as does any that would take much of a page.
    static constexpr std::string_view NO_GROUP = "none";

    TextureRegion Add(std::string_view group, const Bitmap& picture);
    // Plain white, for shapes without a sprite.
    const TextureRegion& White();

    size_t PageCount(std::string_view group) const;
    // Every region of the group becomes invalid.
    void Clear(std::string_view group);

private:
    // A row of pictures of about the same height.
    struct Shelf {
        int Top;
        int Height;
        int UsedWidth = 0;
    };

    struct Page {
        std::unique_ptr<Texture> Pixels;
        std::vector<Shelf> Shelves;
        int UsedHeight = 0;

        Shelf* FindRoom(int width, int height);
    };

    StringMap<std::vector<Page>> _groups;
    TextureRegion _white;
};
