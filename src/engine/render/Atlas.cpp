#include "engine/render/Atlas.h"

#include "engine/render/Screen.h"

namespace {

constexpr std::string_view WORLD_GROUP = "battle";

// Pictures are stored at about the size they are seen at, so a small screen is served by small pages.
// The world's sprites are sorted by height, so every page that they spread over would be switched to again and again.
int PageSide(std::string_view group) {
    return (Screen::Size().y > 1300 ? 2048 : 1024) * (group == WORLD_GROUP ? 2 : 1);
}

TextureRegion Place(Texture& texture, int x, int y, Bitmap padded) {
    const Vec2 size(texture.Width, texture.Height);
    const Rect uv{Vec2(x + 1, y + padded.Height - 1) / size, Vec2(x + padded.Width - 1, y + 1) / size};
    texture.Pending.push_back({x, y, std::move(padded)});
    return {&texture, uv};
}

} // namespace

Atlas::Shelf* Atlas::Page::FindRoom(int width, int height) {
    for (Shelf& shelf : Shelves)
        if (height <= shelf.Height && shelf.Height <= height * 5 / 4 + 4 && shelf.UsedWidth + width <= Pixels->Width)
            return &shelf;
    const int shelfHeight = (height + 3) / 4 * 4;
    if (UsedHeight + shelfHeight > Pixels->Height || width > Pixels->Width)
        return nullptr;
    return &Shelves.emplace_back(Shelf{std::exchange(UsedHeight, UsedHeight + shelfHeight), shelfHeight});
}

TextureRegion Atlas::Add(std::string_view group, const Bitmap& picture) {
    // The repeated edge keeps filtering from reaching into the neighbours.
    Bitmap padded = picture.Extruded();
    const int width = padded.Width;
    const int height = padded.Height;
    const int side = PageSide(group);
    auto& pages = _groups[std::string(group)];

    if (group == NO_GROUP || std::max(width, height) > side * 3 / 4 || width * height > side * side / 6) {
        pages.push_back({.Pixels = std::make_unique<Texture>(Texture{width, height}), .UsedHeight = height});
        return Place(*pages.back().Pixels, 0, 0, std::move(padded));
    }
    for (size_t i = 0;; ++i) {
        if (i == pages.size())
            pages.push_back({std::make_unique<Texture>(Texture{side, side})});
        if (Shelf* shelf = pages[i].FindRoom(width, height)) {
            const int left = std::exchange(shelf->UsedWidth, shelf->UsedWidth + width);
            return Place(*pages[i].Pixels, left, shelf->Top, std::move(padded));
        }
    }
}

const TextureRegion& Atlas::White() {
    if (!_white.Page) {
        Bitmap white(2, 2);
        white.Pixels.assign(4, {255, 255, 255, 255});
        _white = Add("ui", white);
    }
    return _white;
}

size_t Atlas::PageCount(std::string_view group) const {
    const auto found = _groups.find(group);
    return found == _groups.end() ? 0 : found->second.size();
}

void Atlas::Clear(std::string_view group) {
    _groups.erase(std::string(group));
}
