#pragma once

#include <span>

// `playtest campaign`: has the bot play every combination of the options over many seeds, and prints a line of figures
// for each. docs/balance.md describes the options and the columns.
namespace Campaign {

// Says whether every line's wins were within the bounds asked for. Each battle runs in a process of its own, so the
// caller must not have launched the game.
bool Run(std::span<char* const> arguments);

} // namespace Campaign
