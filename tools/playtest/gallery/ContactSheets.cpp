/*
 * Sprites from the asset store are laid out on numbered contact sheets. A predicate chooses the
 * entries, which are then split into pages as large as the camera's view allows. Each page is a
 * temporary node filled with captioned cells, saved and then destroyed.
 */
#include "engine/assets/AssetStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "playtest/Gallery.h"

namespace {

using Choice = std::function<bool(const AssetEntry&)>;

// The returned predicate owns the list but not the characters, so the prefixes must point to text
// that outlives it, as literals do.
Choice StartingWith(std::vector<std::string_view> prefixes) {
    return [prefixes = std::move(prefixes)](const AssetEntry& entry) {
        return std::any_of(prefixes.begin(), prefixes.end(),
                           [&](auto prefix) { return entry.key.starts_with(prefix); });
    };
}

void AddCell(Node& page, const Sprite& sprite, Vec2 center, float side) {
    auto& picture = Node::Create(sprite.Key(), &page).Add<SpriteRenderer>();
    picture.GetNode().LocalPosition = center + Vec2(0, side * 0.06f);
    picture.SetSprite(&sprite);
    // Scales the longer side to 80% of the cell and keeps the proportions: a 200 by 100 sprite in
    // a cell of side 2 becomes 1.6 by 0.8.
    picture.SetSize(sprite.Size() * (side * 0.8f / std::max(sprite.Size().x, sprite.Size().y)));
    picture.Pivot = Vec2(0.5f);

    auto& caption = Node::Create("Caption", &page).Add<WorldText>();
    const std::string name = sprite.Key().substr(0, sprite.Key().rfind('.'));
    caption.GetNode().LocalPosition = center - Vec2(0, side * 0.42f);
    caption.SetText(name);
    // Names of up to 15 characters get the full size; longer ones shrink with their length, so 34
    // characters get 0.05 of the side.
    caption.SetFontSize(side * std::min(0.11f, 1.7f / static_cast<float>(name.size())));
}

void SaveSheets(Gallery& gallery, int columns, const Choice& wanted) {
    auto& camera = Node::Create("Camera").Add<Camera>();
    camera.Background = Color::Hex(0x4a4466);
    const Rect view = camera.View();
    const float side = view.Size().x / static_cast<float>(columns);
    // Only whole rows count: a view of 12 by 21 with 6 columns has cells of side 2, ten rows and
    // 60 cells.
    const int perPage = columns * static_cast<int>(view.Size().y / side);

    auto entries = World::Get<AssetStore>().WithLabel("");
    std::erase_if(entries, [&](const AssetEntry* entry) { return entry->type != Sprite::TYPE || !wanted(*entry); });
    for (int first = 0; first < std::ssize(entries); first += perPage) {
        Node& page = Node::Create("Page");
        for (int i = 0; i < perPage && first + i < std::ssize(entries); ++i) {
            // Cells fill row by row: with 6 columns, index 7 is column 1, row 1, centred at 1.5
            // sides each way. Rows are counted down from the top of the view.
            const Vec2 cell = (Vec2(i % columns, i / columns) + 0.5f) * side;
            if (const Sprite* sprite = Sprite::Find(entries[first + i]->key))
                AddCell(page, *sprite, {view.Min.x + cell.x, view.Max.y - cell.y}, side);
        }
        gallery.Save(std::to_string(first / perPage + 1));
        // Without this the next sheet would be drawn over this one.
        page.Destroy();
    }
}

} // namespace

GALLERY_ALONE("Sheet_Creatures") {
    SaveSheets(gallery, 6, StartingWith({"Hero_", "Monster_", "Elite_", "Boss_"}));
}

GALLERY_ALONE("Sheet_Icons") {
    SaveSheets(gallery, 6, [](const AssetEntry& entry) { return entry.atlas == "icons"; });
}

GALLERY_ALONE("Sheet_Arenas") {
    SaveSheets(gallery, 5, StartingWith({"Floor_", "Decal_", "Wall_", "Stage_"}));
}
