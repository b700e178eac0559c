/*
 * Measures a scroll view over a grid of widgets in two steps that build on each other: one timed
 * run fills the grid, then 300 runs each move the list and compose a frame. The fill comes first,
 * since the scrolling needs its cells.
 */
#include "bench/Bench.h"
#include "engine/render/Compositor.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/widgets/ScrollView.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UI_MaterialItem.h"
#include "playtest/Playtest.h"

// A grid of a thousand sparkling cells: filling it, and then a frame of scrolling with its picture composed.
BENCH("scrolling") {
    constexpr int CELLS = 1000;
    Playtest game({.Scene = ""});
    Node& screen = *Template("List", "<Canvas><ScrollView><Grid spacing='16'/></ScrollView></Canvas>").Instantiate();
    auto& list = screen.Require<ScrollView>("ScrollView");

    const auto fill = [&] {
        Node& grid = *list.Content();
        for (int i = 0; i < CELLS; ++i)
            Managers::UI().MakeSubItem<UI_MaterialItem>(grid)->SetInfo("Gold_Icon", i);
        game.RunFrame();
    };
    const auto scroll = [&] {
        list.SetPosition(list.Position() + 60);
        game.RunFrame();
        World::Get<Compositor>().Compose();
    };
    // Each call of fill would add another thousand cells to the same grid, so it runs once.
    Bench::Report("scrolling.fill_ms", Bench::Time(1, fill));
    Bench::Report("scrolling.frame_ms", Bench::Time(300, scroll));
}
