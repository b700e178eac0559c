/*
 * Two script commands look into the live game state as JSON: one checks that chosen values are the
 * same after a restart, the other prints a value or compares it with expected JSON.
 */
#include "engine/core/Json.h"
#include "framework/Managers.h"
#include "playtest/Command.h"
#include "state/GameManager.h"

namespace {

JsonValue StateAt(const std::string& pointer) {
    // The state goes through text into a separate document, so a returned value stays as it was
    // while the game moves on.
    const auto whole = JsonValue::Parse(Json::ToText(Managers::Game().State()));
    // A lone "/" stands for the whole state, which JSON Pointer writes as the empty pointer.
    const auto value = whole.value().AtPointer(pointer == "/" ? "" : pointer);
    if (!value)
        Playtest::Fail("the game's data has no {}", pointer);
    return *value;
}

} // namespace

PLAYTEST_COMMAND("survives", "POINTER...") {
    std::vector<std::pair<std::string, JsonValue>> before;
    while (!arguments.IsEmpty()) {
        const std::string pointer = arguments.Word();
        before.emplace_back(pointer, StateAt(pointer));
    }
    game.Execute("restart\nsign-in");
    for (const auto& [pointer, value] : before)
        if (const JsonValue after = StateAt(pointer); after != value)
            Playtest::Fail("{} was {} and is {}", pointer, value.Dump(), after.Dump());
}

PLAYTEST_COMMAND("state", "POINTER [JSON]") {
    const JsonValue value = StateAt(arguments.Word());
    if (arguments.IsEmpty())
        return fmt::print("{}\n", value.Dump());

    std::string error;
    const auto expected = JsonValue::Parse(arguments.Rest(), &error);
    if (!expected)
        Playtest::Fail("{}", error);
    if (value != *expected)
        Playtest::Fail("it is {}", value.Dump());
}
