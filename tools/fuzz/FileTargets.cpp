// The readers of the files on the player's device.

#include "data/DataManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Json.h"
#include "framework/Managers.h"
#include "fuzz/Target.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "state/GameManager.h"

namespace {

constexpr const char* SETTINGS =
    "# A comment\nlanguage = Korean\nsize = 540x960\nmute = true\nserver = localhost:8443\n"
    "content-url = https://localhost/content\nterms-url = pages/terms.html\n";

// Says whether the reader returned, as opposed to refusing in the way that it documents.
bool Accepts(const std::function<void()>& read) {
    // Only a std::runtime_error counts as a refusal. Anything else, such as a std::out_of_range,
    // passes through and ends the run as a failure.
    try {
        read();
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

} // namespace

FUZZ_TARGET("saves") {
    fuzzing.StartAccount();
    fuzzing.Game.Execute("battle 12\nfill-slots");
    GameManager& state = Managers::Game();
    // The sample is taken from a state in the middle of a battle with full slots, so that the
    // saved file has those parts to damage as well.
    state.SaveGame();
    const auto file = fuzzing.Game.Setup.Launch.DataFolder / "SaveData.json";
    const std::string sample = Files::Read(file).value();
    Managers::SetJwt("");
    fuzzing.VisitLobby();
    while (fuzzing.Next()) {
        World::Get<Preferences>().SetInt("ISFIRST", 0);
        Files::Write(file, fuzzing.Damage(sample));
        // The scene of the previous case goes before the load, so that none of its objects is left
        // on a state that is being replaced.
        Managers::Clear();
        World::Current().DestroyScene();
        const bool isLoaded = state.LoadGame();
        fuzzing.CountAccepted(isLoaded);
        // A refused save ends its case here. One that loads must also carry a visit to the lobby,
        // where odd values are put to use.
        if (isLoaded)
            fuzzing.VisitLobby();
    }
}

FUZZ_TARGET("preferences") {
    fuzzing.StartAccount();
    const auto& folder = fuzzing.Game.Setup.Launch.DataFolder;
    const std::string samples[] = {Files::Read(folder / "preferences.json").value(),
                                   Files::Read(folder / "protected.json").value()};
    while (fuzzing.Next()) {
        // Both files are replaced between Quit and Restart, so that the running game cannot write
        // over them and the next start has to read them.
        fuzzing.Game.Quit();
        // One case in four damages protected.json, the others preferences.json. The other file is
        // written back whole, so damage never adds up from case to case.
        const bool isProtected = fuzzing.Chance.OneIn(4);
        Files::Write(folder / "preferences.json", isProtected ? samples[0] : fuzzing.Damage(samples[0]));
        Files::Write(folder / "protected.json", isProtected ? fuzzing.Damage(samples[1]) : samples[1]);
        fuzzing.Game.Restart();
        fuzzing.Game.WaitFor("GuestLoginButton");
        // A case is accepted if there was no .damaged copy to delete. Deleting also clears the
        // mark for the next case.
        fuzzing.CountAccepted(!Files::Delete(folder / "preferences.json.damaged") &&
                              !Files::Delete(folder / "protected.json.damaged"));
        fuzzing.VisitLobby();
    }
}

FUZZ_TARGET("settings") {
    const auto file = fuzzing.Game.Setup.Launch.DataFolder / "settings.ini";
    const std::string arguments[] = {"--settings", file};
    while (fuzzing.Next()) {
        Files::Write(file, fuzzing.Damage(SETTINGS));
        fuzzing.CountAccepted(Accepts([&] { Settings::Read(arguments); }));
    }
}

FUZZ_TARGET("tables") {
    AssetStore& assets = World::Get<AssetStore>();
    // The texts are copied out, because AddBytes puts damaged ones in the store under the same
    // entries.
    std::vector<std::pair<AssetEntry, std::string>> tables;
    for (const AssetEntry* entry : assets.WithLabel(""))
        if (entry->path.starts_with("tables/"))
            tables.emplace_back(*entry, assets.Get<TextAsset>(entry->key)->Text);
    while (fuzzing.Next()) {
        const auto& [entry, sample] = fuzzing.Chance.Pick(tables);
        assets.AddBytes(entry, fuzzing.Damage(sample));
        // A DataManager of its own does the reading, so a load that breaks off halfway leaves the
        // game's tables as they were.
        fuzzing.CountAccepted(Accepts([] { DataManager().Init(); }));
        // Reached after a refusal too, since Accepts catches it. So just one table is damaged in
        // each case.
        assets.AddBytes(entry, sample);
    }
}
