#pragma once

#include "data/DataManager.h"
#include "engine/Frames.h"
#include "framework/Managers.h"
#include "platform/TemporaryFolder.h"
#include "state/GameManager.h"
#include "state/TimeManager.h"

#include <gmock/gmock.h>

// A world with the hub, a new game, a temporary data folder, seeded chance and a wall clock that stands still at noon
// on 5 March 2027. Nobody is signed in. The baked templates and sprites are there; the tables are the small ones of
// SmallTables.cpp unless the shipped ones are asked for. Tests may change any row before they use it.
class GameFixture : public testing::Test {
protected:
    enum class Content { SmallTables, ShippedTables };

    explicit GameFixture(Content content = Content::SmallTables);
    ~GameFixture() override;

    static GameManager& Game() { return Managers::Game(); }
    static DataManager& Tables() { return Managers::Data(); }
    static TimeManager& Time() { return Managers::Time(); }

    // Sets the wall clock to a time on the player's own clock, such as "2027-12-31T23:59:00".
    static void SetLocalTime(std::string_view time);
    // Quits and starts again on the same data folder, with the save file counting as that of a game under way.
    void Relaunch();
    std::filesystem::path SaveFile() const { return _folder.Path() / "SaveData.json"; }

    ErrorLines Errors;

private:
    void Launch();

    Content _content;
    TemporaryFolder _folder;
    std::optional<World> _world;
};
