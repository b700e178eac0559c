#pragma once

#include "engine/core/Math.h"

#include <optional>

class ActiveSkill;

// Where the bot goes and aims, judged from the arena as it is now.
namespace Tactics {

struct Move {
    // Of the joystick; at most 1 long.
    Vec2 Deflection;
    bool Rolls = false;
};

// Tries each direction a second ahead, weighing monsters, shots, warnings and the dusk against what lies about.
Move ChooseMove(Vec2 lastDeflection);
// The point of the arena to cast at, if a cast is worth its souls now.
std::optional<Vec2> ChooseAim(const ActiveSkill& skill);

} // namespace Tactics
