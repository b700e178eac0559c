#pragma once

#include "playtest/Playtest.h"
#include "playtest/Registry.h"

// The words after a command's name, taken from left to right. Asking for one that is not there fails the command.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _rest(text) {}

    bool IsEmpty() const { return _rest.empty(); }
    // Double quotes keep a word with spaces together.
    std::string Word();
    float Number();
    float Number(float fallback) { return IsEmpty() ? fallback : Number(); }
    int Int();
    // All that is left of the line, without the quotes if it is quoted.
    std::string Text();
    // The same just as it stands.
    std::string Rest() { return std::string(std::exchange(_rest, {})); }

private:
    std::string_view _rest;
};

struct Command {
    void (*Run)(Playtest& game, Arguments& arguments);
    const char* Usage;
};

// Adds a command to the scripts. The body sees `game` and `arguments`:
//     PLAYTEST_COMMAND("run", "SECONDS") { game.Run(arguments.Number()); }
#define PLAYTEST_COMMAND(name, usage)                                                                                  \
    REGISTER_BODY(Command, name, ([[maybe_unused]] Playtest & game, [[maybe_unused]] Arguments & arguments), usage)
