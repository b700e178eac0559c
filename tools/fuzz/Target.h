#pragma once

#include "fuzz/Mutator.h"
#include "playtest/Playtest.h"
#include "playtest/Registry.h"

// What the process that watches a run learns of it: the case under way, and the file that holds the case's input.
struct Progress {
    int Case = 0;
    std::array<char, 1024> InputFile{};
};

// One run of the fuzzer against one reader, in a game of its own. The same seed makes the same cases at every run. A
// reader may refuse an input and log errors; a crash, a report of a sanitizer, a hang or an exception that nobody
// expects is a finding.
class Fuzzing {
public:
    // Keeps `progress` up to date.
    Fuzzing(int cases, uint64_t seed, Progress& progress);

    // Counts a case, until all have been run.
    bool Next();
    // A damaged copy of the sample. It is also left in fuzz-input.txt of the data folder, which a crash leaves behind.
    std::string Damage(const std::string& sample);
    // Counts an input that the reader took without complaint, which shows how deep the cases reach.
    void CountAccepted(bool isAccepted) { Accepted += isAccepted; }

    // Signs a new player in, some evenings into the game.
    void StartAccount();
    // Opens the lobby on whatever state there is, and taps around in it.
    void VisitLobby();

    Playtest Game;
    Mutator Chance;
    int Case = 0;
    int Accepted = 0;

private:
    void FinishSceneChange();

    int _cases;
    Progress& _progress;
};

struct Target {
    void (*Run)(Fuzzing& fuzzing);
};

// Adds a target. The body sees `fuzzing`, and loops while its Next() is true.
#define FUZZ_TARGET(name) REGISTER_BODY(Target, name, (Fuzzing & fuzzing), )
