#pragma once

#include <string>

// How the popups around a battle name and picture the run.
namespace RunLooks {

// A main stage by its number, a challenge by its name.
std::string StageCaption();
// The sprite of the current character.
const std::string& HeroSprite();

} // namespace RunLooks
