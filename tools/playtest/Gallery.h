#pragma once

#include "playtest/Playtest.h"
#include "playtest/Registry.h"

// Saves pictures of the game's screens into a folder. Every entry gets a launch of its own.
class Gallery {
public:
    enum class Start { EmptyWorld, Lobby };

    struct Entry {
        void (*Show)(Playtest& game, Gallery& gallery);
        Start From;
    };

    struct Fixture {
        void (*Apply)(Playtest& game);
    };

    Gallery(Playtest::Options options, std::filesystem::path folder);

    // Runs the entries whose names hold the filter. Says whether all went well and every label fitted.
    bool Run(std::string_view filter);

    // For an entry with several pictures, or a fleeting one: saves "<entry>_<suffix>.png" now.
    void Save(std::string_view suffix = {});

private:
    void RunEntry(const Entry& entry);
    const std::filesystem::path& PlayedAccount();
    void Report(std::string_view problem);

    Playtest::Options _options;
    std::filesystem::path _folder;
    std::optional<TemporaryFolder> _account;
    bool _isAccountReady = false;
    Playtest* _game = nullptr;
    std::string _name;
    bool _hasSaved = false;
    bool _isClean = true;
};

// Adds a picture. The body sees `game`, in the lobby of a played account, and `gallery`. Unless it saves pictures of
// its own, one is taken a second after it returns.
//     GALLERY("Settings") { game.Tap("SettingButton"); }
#define GALLERY(name) GALLERY_FROM(name, Gallery::Start::Lobby)
// The same in an empty world, with the tables loaded and nobody signed in.
#define GALLERY_ALONE(name) GALLERY_FROM(name, Gallery::Start::EmptyWorld)
#define GALLERY_FROM(name, start)                                                                                      \
    REGISTER_BODY(Gallery::Entry, name, ([[maybe_unused]] Playtest & game, [[maybe_unused]] Gallery & gallery), start)

// Adds to what the played account has done. Fixtures run once, in the order of their names, in a new player's lobby.
#define GALLERY_FIXTURE(name) REGISTER_BODY(Gallery::Fixture, name, ([[maybe_unused]] Playtest & game), )
