#include "bench/Bench.h"
#include "data/DataManager.h"
#include "engine/core/Json.h"
#include "framework/Managers.h"
#include "playtest/Playtest.h"
#include "state/GameManager.h"

// The game is saved after nearly every change, so a save must fit well inside a frame even for a hoarder.
BENCH("save") {
    constexpr int ITEMS = 500;
    const Playtest playtest({.Scene = ""});
    Managers::Data().Init();
    GameManager& game = Managers::Game();
    game.Init();
    game.DoGacha(Define::GachaType::CommonGacha, ITEMS - static_cast<int>(game.OwnedEquipments.size()));

    Bench::Report("save.items", static_cast<double>(game.OwnedEquipments.size()));
    Bench::Report("save.size_kb", static_cast<double>(Json::ToText(game.State()).size()) / 1024);
    Bench::Report("save.write_ms", Bench::Time(100, [&] { game.SaveGame(); }));
}
