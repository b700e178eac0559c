#pragma once

#include "engine/core/Random.h"

#include <map>
#include <string>

class Node;
class Playtest;

// Random input. Most taps go to something that hears them, and rather to what has seldom been tapped, which leads deep
// into the screens much sooner than blind taps would.
class Fingers {
public:
    Fingers(Playtest& game, uint64_t seed) : _game(game), _random(seed) {}

    // One tap, drag, key or typed word, and often a pause.
    void Act();

    // Which of the title's sign-in buttons was tapped last.
    std::string SignInButton = "GuestLoginButton";
    // The real time at which something that hears taps was last in reach.
    double LastReachTime = 0;

private:
    void TapSomething();
    std::optional<Vec2> Reach(Node& node);
    void Tap(Vec2 pixel);
    Vec2 AnyPixel();

    template <class List>
    auto Pick(const List& list) {
        return list[_random.Range(0, static_cast<int>(std::size(list)))];
    }

    Playtest& _game;
    RandomStream _random;
    std::map<std::string, int> _taps;
};
