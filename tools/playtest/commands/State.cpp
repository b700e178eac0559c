#include "engine/core/Json.h"
#include "framework/Managers.h"
#include "playtest/Command.h"
#include "state/GameManager.h"

PLAYTEST_COMMAND("state", "POINTER [JSON]") {
    const std::string pointer = arguments.Word();
    const auto whole = JsonValue::Parse(Json::ToText(Managers::Game().State()));
    const auto value = whole.value().AtPointer(pointer == "/" ? "" : pointer);
    if (!value)
        Playtest::Fail("the game's data has no {}", pointer);
    if (arguments.IsEmpty())
        return fmt::print("{}\n", value->Dump());

    std::string error;
    const auto expected = JsonValue::Parse(arguments.Rest(), &error);
    if (!expected)
        Playtest::Fail("{}", error);
    if (*value != *expected)
        Playtest::Fail("it is {}", value->Dump());
}
