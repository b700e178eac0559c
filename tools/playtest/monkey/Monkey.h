#pragma once

#include "playtest/monkey/Fingers.h"

#include <set>

// Plays at random while things happen to it: battles turn, days pass, the server slows down or goes away. After each
// step it checks that the game is not stuck and that no count is negative, and now and then that the server holds the
// same account. It starts wherever the game is, and the game's seed replays it.
class Monkey {
public:
    explicit Monkey(Playtest& game);

    // A failure names the step and what was in sight.
    void Play(int steps);
    // What happened how often, and the screens that were seen.
    std::string Report() const;

private:
    // Something that must not last: since when it has.
    struct Spell {
        std::string What;
        double Since = 0;
    };

    void Step();
    void StirBattle();
    void StirLobby();
    void StirWorld();
    bool Happens(std::string_view what, int oneStepIn);
    void Audit();
    void NoteScreens();
    void CheckProgress();
    void Limit(Spell& spell, std::string what, double now, double most);

    Playtest& _game;
    RandomStream _random;
    Fingers _fingers;
    int _step = 0;
    bool _isServerAway = false;
    Spell _waiting;
    Spell _popup;
    std::set<std::string> _inSight;
    std::map<std::string, int, std::less<>> _screens;
    std::map<std::string, int, std::less<>> _happenings;
};
