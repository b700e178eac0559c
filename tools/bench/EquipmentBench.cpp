#include "bench/Bench.h"
#include "engine/render/Compositor.h"
#include "engine/scene/World.h"
#include "engine/widgets/ScrollView.h"
#include "framework/Managers.h"
#include "net/WebManager.h"
#include "playtest/Playtest.h"
#include "state/GameManager.h"
#include "ui/inventory/equipment/UI_MergePopup.h"
#include "ui/lobby/lobby/UI_LobbyScene.h"

// A hoarder's equipment tab and merge list. A frame includes composing its picture, and an opening counts as the
// slowest frame from the tap to the end of its animation. Frames are timed by the game's own thread, since a frame
// that other programs on the machine delay says nothing of the game.
BENCH("equipment") {
    constexpr int ITEMS = 1000;
    constexpr int OPENING_FRAMES = 20;
    constexpr int SCROLLED_FRAMES = 300;
    Playtest game;
    game.Execute("new-player Hoarder\n cleared 1");
    Managers::Game().DoGacha(Define::GachaType::AdvancedGacha, ITEMS);
    game.RunUntil([writes = Managers::Web().WaitForWrites()] { return writes.IsDone(); });
    game.Run(20);
    World::Get<Compositor>().Present = [](const DrawList&) {};
    game.Execute("reload-lobby");

    const auto timeFrame = [&](const std::function<void()>& action) {
        return Bench::ThreadTime([&] {
            action();
            game.RunFrame();
        });
    };
    const auto timeOpening = [&](const std::function<void()>& open) {
        double slowest = timeFrame(open);
        for (int i = 0; i < OPENING_FRAMES; ++i)
            slowest = std::max(slowest, timeFrame([] {}));
        return slowest;
    };
    const auto select = [&](UI_LobbyScene::Tab tab) {
        return timeOpening([tab] { UI_LobbyScene::Find()->SelectTab(tab); });
    };

    Bench::Report("equipment.tab_first_open_ms", select(UI_LobbyScene::Tab::Equipment));
    select(UI_LobbyScene::Tab::Battle);
    Bench::Report("equipment.tab_open_ms", select(UI_LobbyScene::Tab::Equipment));

    auto& list = *game.WaitFor("InventoryScrollView").Get<ScrollView>();
    std::vector<double> frames;
    for (int i = 0; i < SCROLLED_FRAMES; ++i)
        frames.push_back(timeFrame([&] { list.SetProgress((i + 1.f) / SCROLLED_FRAMES); }));
    std::sort(frames.begin(), frames.end());
    Bench::Report("equipment.scroll_frame_ms", frames[frames.size() / 2]);
    Bench::Report("equipment.scroll_worst_frame_ms", frames.back());

    Bench::Report("equipment.merge_open_ms", timeOpening([] { UI_MergePopup::Open(nullptr); }));
}
