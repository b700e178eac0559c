/*
 * Takes the pictures of the entries whose names match, each in a game with a data folder of its
 * own. Entries that start in the lobby get a copy of one played account, which is built when the
 * first of them asks for it. An entry that throws is reported and the next one still runs; all
 * reports go through one flag, which becomes the result of the run.
 */
#include "playtest/Gallery.h"

#include "engine/core/Strings.h"

namespace fs = std::filesystem;

Gallery::Gallery(Playtest::Options options, fs::path folder)
    : _options(std::move(options)), _folder(std::move(folder)) {}

bool Gallery::Run(std::string_view filter) {
    for (const auto& [name, entry] : Registry<Entry>::All()) {
        if (!Strings::Contains(Strings::ToLower(name), Strings::ToLower(filter)))
            continue;
        _name = name;
        try {
            RunEntry(entry);
        } catch (const std::exception& error) {
            Report(error.what());
        }
    }
    if (_name.empty())
        Playtest::Fail("no entry of the gallery is called {}", filter);
    return _isClean;
}

void Gallery::RunEntry(const Entry& entry) {
    // Declared before the game, so that the folder is deleted after the game has ended.
    const TemporaryFolder data;
    Playtest::Options options = _options;
    options.Launch.DataFolder = data.Path();
    if (entry.From == Start::Lobby)
        fs::copy(PlayedAccount(), data.Path(), fs::copy_options::recursive);
    else
        options.Scene.clear();

    Playtest game(options);
    _game = &game;
    _hasSaved = false;
    if (entry.From == Start::Lobby)
        game.Execute("sign-in");
    entry.Show(game, *this);
    if (!_hasSaved) {
        game.Run(1);
        Save();
    }
}

const fs::path& Gallery::PlayedAccount() {
    if (!_isAccountReady) {
        Playtest::Options options = _options;
        options.Launch.DataFolder = _account.emplace().Path();
        Playtest game(options);
        game.Execute("new-player Aria");
        for (const auto& [name, fixture] : Registry<Fixture>::All())
            fixture.Apply(game);
        // The quit does the last writes, so it has to come before the folder is copied.
        game.Quit();
        // Set last: if a fixture throws, the next lobby entry starts over with a new folder.
        _isAccountReady = true;
    }
    return _account->Path();
}

void Gallery::Save(std::string_view suffix) {
    const fs::path file = _folder / fmt::format("{}{}{}.png", _name, suffix.empty() ? "" : "_", suffix);
    _game->Shot(file);
    _hasSaved = true;
    fmt::print("{}\n", file.string());
    for (const auto& problems : {Playtest::OverflowingLabels(), Playtest::RawTextIds(), Playtest::TinyParts()})
        for (const std::string& line : problems)
            Report(line);
}

void Gallery::Report(std::string_view problem) {
    fmt::print(stderr, "playtest: {}: {}\n", _name, problem);
    _isClean = false;
}
