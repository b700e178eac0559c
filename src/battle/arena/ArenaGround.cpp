#include "battle/Map.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"

namespace {

// Draws as much of the arena on its node as the camera sees: the tiled floor, decals strewn over it, and the thicket
// of wall pieces that fills everything beyond the walkable floor. What lies in a cell follows from the cell's place,
// so nothing is stored. Attributes: floorSprite, wallSprite; data: <decal sprite="...">.
class ArenaGround : public Renderer {
public:
    void Configure(const Markup& markup) override {
        Renderer::Configure(markup);
        Sprite::Read(markup, "floorSprite", _floor);
        Sprite::Read(markup, "wallSprite", _wall);
        for (const Markup* decal : markup.Data("decal"))
            Sprite::Read(*decal, "sprite", _decals.emplace_back());
    }

    void Draw(DrawList& list) override {
        if (!Camera::Main())
            return;
        const Rect view = Camera::Main()->View();
        const Rect walkable = GetNode().Get<Map>()->Walkable();
        list.Raw(_floor, {}, view, {}, {view.Min / FLOOR_TILE, view.Max / FLOOR_TILE});

        ForEachCell(view, Vec2(DECAL_CELL), [&](Vec2 center, RandomStream& chance) {
            if (_decals.empty() || chance.Value() > DECAL_SHARE)
                return;
            const Sprite* decal = _decals[chance.Range(0, static_cast<int>(_decals.size()))];
            const Affine place{.Origin = center + chance.InsideUnitCircle() * (DECAL_CELL / 3)};
            const Rect rect = Rect::Around(Vec2(0), Vec2(chance.Range(1.8f, 2.7f)));
            list.Simple(decal, place, rect, {.FlipX = chance.Value() < 0.5f});
        });

        ForEachCell(view, {WALL_SIZE, WALL_SIZE / 2}, [&](Vec2 center, RandomStream&) {
            if (walkable.Contains(center))
                return;
            // Pieces stand on the bottom of their cell, and those farther from the floor sink into the dark.
            const float depth = Distance(center, glm::clamp(center, walkable.Min, walkable.Max));
            const float light = std::max(0.35f, 1.1f - depth * 0.1f);
            const Rect rect = Rect::Around(center + Vec2(0, WALL_SIZE / 4), Vec2(WALL_SIZE));
            list.Simple(_wall, {}, rect, {.Tint = {light, light, light, 1}});
        });
    }

private:
    static constexpr float FLOOR_TILE = 8;
    static constexpr float DECAL_CELL = 5;
    static constexpr float DECAL_SHARE = 0.45f;
    static constexpr float WALL_SIZE = 4;

    // From the top row down, so that what stands lower is drawn in front.
    template <class Visit>
    static void ForEachCell(const Rect& view, Vec2 cellSize, const Visit& visit) {
        const glm::ivec2 first(glm::floor(view.Min / cellSize) - 1.f);
        const glm::ivec2 last(glm::ceil(view.Max / cellSize));
        for (int row = last.y; row >= first.y; --row) {
            for (int column = first.x; column <= last.x; ++column) {
                RandomStream chance(static_cast<uint64_t>(row * 7919 + column));
                visit((Vec2(column, row) + 0.5f) * cellSize, chance);
            }
        }
    }

    const Sprite* _floor = nullptr;
    const Sprite* _wall = nullptr;
    std::vector<const Sprite*> _decals;
};

} // namespace

REGISTER_COMPONENT(ArenaGround);
