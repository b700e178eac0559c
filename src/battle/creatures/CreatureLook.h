#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

#include <array>

class Sprite;

NAMED_ENUM(Gait, Bob, Hop, Stomp, Flap, Float, Slither);

// How a picture is bent at one moment. It is scaled and leant about its feet; lengths are shares of its size.
struct Posture {
    Vec2 Scale{1};
    Vec2 Shift{0};
    // In degrees, towards where it faces.
    float Lean = 0;
    bool SecondFrame = false;
};

// The two frames of a creature and the way it gets about, which the table "Gaits" gives.
struct CreatureLook {
    // Lasts as long as the world.
    static const CreatureLook& Of(std::string_view spriteName);

    Posture Moving(float seconds) const;
    Posture Standing(float seconds) const;

    std::array<const Sprite*, 2> Frames{};
    ::Gait Gait = Gait::Bob;
};
