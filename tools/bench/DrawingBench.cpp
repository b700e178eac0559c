/*
 * Fills the camera's view with sprites and texts at random places, then times composing the draw
 * list apart from taking a whole snapshot. The scene is built once and shared by all the figures;
 * between runs only the texts change.
 */
#include "bench/Bench.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Compositor.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "engine/window/Snapshots.h"
#include "playtest/Playtest.h"

namespace {

constexpr int SPRITES = 2000;
constexpr int NUMBERS = 200;

template <class T>
T& Scatter(const Rect& view) {
    // Two separate draws scale the width and the height, so the nodes spread over the whole
    // rectangle and not along its diagonal.
    Node& node = Node::Create("Scattered");
    node.LocalPosition = view.Min + view.Size() * Vec2{Random::Value(), Random::Value()};
    return node.Add<T>();
}

} // namespace

// A crowd of every kind of monster, some flashing and some glowing, under damage numbers that change each frame.
BENCH("drawing") {
    const Playtest game({.Scene = ""});
    auto& camera = Node::Create("Camera").Add<Camera>();
    // Set before anything is scattered, as the places are drawn from the camera's view.
    camera.OrthographicSize = 21;

    auto monsters = World::Get<AssetStore>().WithLabel("");
    std::erase_if(monsters,
                  [](auto* entry) { return entry->type != Sprite::TYPE || !entry->key.starts_with("Monster_"); });
    for (int i = 0; i < SPRITES; ++i) {
        auto& sprite = Scatter<SpriteRenderer>(camera.View());
        sprite.SetSprite(Sprite::Find(Random::Pick(monsters)->key));
        sprite.SortByY = YSort::Self;
        // Of every ten sprites the first flashes and the second is additive, which makes 200 of
        // each among the 2000 and none that is both.
        sprite.Flash = i % 10 == 0 ? 0.8f : 0;
        sprite.Additive = i % 10 == 1;
    }
    std::vector<WorldText*> numbers;
    for (int i = 0; i < NUMBERS; ++i) {
        numbers.push_back(&Scatter<WorldText>(camera.View()));
        numbers.back()->SortOrder = 1;
        numbers.back()->GetNode().LocalScale = Vec2(Random::Range(0.5f, 1.6f));
    }

    Compositor& compositor = World::Get<Compositor>();
    // Setting the 200 texts is inside the timed action, so its cost is part of the composing
    // figure.
    const double composing = Bench::Time(100, [&] {
        for (WorldText* number : numbers)
            number->SetText(std::to_string(Random::Range(1, 10000)));
        compositor.Compose();
    });
    // Composes once more, outside the timing, to count the batches.
    Bench::Report("drawing.draw_calls", static_cast<double>(compositor.Compose().Batches().size()));
    Bench::Report("drawing.compose_ms", composing);
    Bench::Report("drawing.paint_and_read_back_ms", Bench::Time(30, [] { Snapshots::Take(); }));
    Bench::Report("drawing.resident_mb", Bench::ResidentMegabytes());
}
