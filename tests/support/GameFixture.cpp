/*
 * Builds a game world for each test on a temporary folder, and builds it again there when a test
 * wants to see what was saved.
 */
#include "support/GameFixture.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Random.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "support/SmallTables.h"

GameFixture::GameFixture(Content content) : _content(content) {
    Log::SetConsoleLevel(LogLevel::Warning);
    Random::Seed(1);
    SetLocalTime("2027-03-05T12:00:00");
    Launch();
}

GameFixture::~GameFixture() {
    _world.reset();
    WallClock::Replace(std::nullopt);
}

void GameFixture::SetLocalTime(std::string_view time) {
    const WallTime local = WallClock::Parse(time).value();
    // Parse reads the text as if it were UTC, so the zone's offset is taken off: at +9 hours, noon
    // becomes 03:00 UTC, which the player's clock shows as noon.
    const auto offset = WallClock::ToLocal(local).time_since_epoch() - local.time_since_epoch();
    WallClock::Replace(local - offset);
}

void GameFixture::Relaunch() {
    World::Get<Preferences>().SetInt("ISFIRST", 0);
    Launch();
}

void GameFixture::Launch() {
    // Destroys the old world before the new one is made, so the two never share the folder.
    _world.emplace();
    World::Install<Device>(Settings{.DataFolder = _folder.Path()});
    World::Get<AssetStore>().Mount(Settings::Current().ContentFolder);
    if (_content == Content::ShippedTables)
        Tables().Init();
    else
        AddSmallTables(Tables());
    Game().Init();
}
