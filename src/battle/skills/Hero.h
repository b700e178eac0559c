#pragma once

#include "battle/creatures/PlayerController.h"
#include "framework/Managers.h"
#include "state/GameManager.h"

// The player of the running battle. Outside a battle this throws, which ends the flow that asked.
inline PlayerController& Hero() {
    return *Managers::Game().Player;
}
