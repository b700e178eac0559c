#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <string_view>

class Node;
class Playtest;

// A bot that plays the running battle with one finger, as a decent player would: it sees what is in the arena, but
// acts through the joystick, the skill button and the popups alone. It draws no random numbers, so a seed replays.
// It never pays for a revival or watches an advertisement.
class Autoplayer {
public:
    enum class Outcome { Won, Lost, Stopped };

    static constexpr float MAX_SECONDS = 1800;

    explicit Autoplayer(Playtest& game) : _game(game) {}

    // Without steering it stands still and casts nothing, but still gets through the popups.
    bool Steers = true;

    // Plays until the result or the game-over screen is up, or else for so many seconds, or until `stop` says so.
    // The finger is lifted by then. Fails on a popup that it cannot get past.
    Outcome Play(float seconds = MAX_SECONDS, const std::function<bool()>& stop = {});

private:
    void Act();
    void Steer();
    void Lift();
    bool Cast();
    bool Shop();
    void AnswerPopup(Node& popup);
    void ChooseCard(Node& popup);
    bool Tap(Node* node);

    Playtest& _game;
    bool _isSteering = false;
    Vec2 _heading{0};
    double _lastRunningTime = 0;
};
