/*
 * Script commands that act on the screen as a player would, and that check or print what it shows.
 * Each takes its words from the arguments in the order they are written and leaves the work to the
 * Playtest or an engine service. An expectation that is not met ends in Playtest::Fail.
 */
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "framework/Managers.h"
#include "framework/resources/ResourceManager.h"
#include "playtest/Command.h"

namespace {

// Long enough for an answer from the server and a refresh.
constexpr float EXPECT_PATIENCE = 2;

// An inactive node hides its whole subtree. Each level indents by two spaces, so a label at depth
// 2 is printed after four, with its text in quotes.
void PrintTree(const Node& node, size_t depth) {
    if (!node.IsActive())
        return;
    const auto* label = node.Get<Label>();
    fmt::print("{:{}}{}{}\n", "", depth * 2, node.Name(), label ? " \"" + label->Text() + '"' : "");
    for (const Node* child : node.Children())
        PrintTree(*child, depth + 1);
}

Vec2 ReadPixel(Arguments& arguments) {
    const float x = arguments.Number();
    return Playtest::ToPixel({x, arguments.Number()});
}

} // namespace

PLAYTEST_COMMAND("wait", "PATH [SECONDS]") {
    // The path is read in a statement of its own because C++ does not fix the order in which a
    // call's arguments are evaluated, and the seconds come after it.
    const std::string path = arguments.Word();
    game.WaitFor(path, arguments.Number(Playtest::DEFAULT_PATIENCE));
}

PLAYTEST_COMMAND("gone", "PATH [SECONDS]") {
    const std::string path = arguments.Word();
    game.WaitUntilGone(path, arguments.Number(Playtest::DEFAULT_PATIENCE));
}

PLAYTEST_COMMAND("tap", "PATH") {
    game.Tap(arguments.Text());
}

PLAYTEST_COMMAND("double-tap", "PATH") {
    game.DoubleTap(arguments.Word());
}

// One tap in every frame: whatever answers a tap a frame or more later, one of the taps comes just before the answer.
PLAYTEST_COMMAND("keep-tapping", "PATH [SECONDS]") {
    const std::string path = arguments.Word();
    const float seconds = arguments.Number(Playtest::DEFAULT_PATIENCE);
    const bool isGone = game.RunUntil(
        [&] {
            // Looked up afresh each time, because the node may move or be destroyed between
            // frames. Its disappearance is what ends the loop with success.
            Node* node = Playtest::Find(path);
            if (!node)
                return true;
            const Vec2 pixel = RectTransform::Of(*node).ScreenRect().Center();
            // Down and up are sent in the same pass, so each pass makes one complete tap.
            Playtest::Point(InputEvent::Kind::PointerDown, pixel);
            Playtest::Point(InputEvent::Kind::PointerUp, pixel);
            return false;
        },
        seconds);
    if (!isGone)
        Playtest::Fail("{} is still shown after {} s of taps", path, seconds);
}

PLAYTEST_COMMAND("drag", "X1 Y1 X2 Y2 SECONDS") {
    const Vec2 from = ReadPixel(arguments);
    const Vec2 to = ReadPixel(arguments);
    game.Drag(from, to, arguments.Number());
}

PLAYTEST_COMMAND("type", "TEXT") {
    game.Type(arguments.Text());
}

PLAYTEST_COMMAND("key", "NAME") {
    const auto key = ParseEnum<Key>(arguments.Word());
    if (!key)
        Playtest::Fail("there is no such key");
    game.PressKey(*key);
}

PLAYTEST_COMMAND("run", "SECONDS") {
    game.Run(arguments.Number());
}

PLAYTEST_COMMAND("clock", "SECONDS") {
    // Moves the wall clock only. The frame after it lets the game react to the new time.
    WallClock::Advance(arguments.Number());
    game.RunFrame();
}

PLAYTEST_COMMAND("expect", "PATH TEXT") {
    const std::string path = arguments.Word();
    // A backslash followed by an n in the script stands for a line break in the label.
    const std::string text = Strings::ReplaceAll(arguments.Text(), "\\n", "\n");
    const auto read = [&] {
        const auto* label = game.WaitFor(path, EXPECT_PATIENCE).GetInChildren<Label>(false);
        if (!label)
            Playtest::Fail("{} has no label", path);
        return label->Text();
    };
    // The label is found and read anew at each try, so a text that arrives late, or on a replaced
    // node, still passes. The message reads it once more and shows the latest text.
    if (!game.RunUntil([&] { return read() == text; }, EXPECT_PATIENCE))
        Playtest::Fail("it reads \"{}\"", read());
}

PLAYTEST_COMMAND("fits", "") {
    if (const auto lines = Playtest::OverflowingLabels(); !lines.empty())
        Playtest::Fail("{}", fmt::join(lines, "\n"));
}

PLAYTEST_COMMAND("tree", "[PATH]") {
    // With a patience of 0 the node must already be there.
    if (!arguments.IsEmpty())
        return PrintTree(game.WaitFor(arguments.Text(), 0), 0);
    for (const Node* root : World::Current().Roots())
        PrintTree(*root, 0);
}

PLAYTEST_COMMAND("shot", "FILE.png") {
    game.Shot(arguments.Text());
}

PLAYTEST_COMMAND("show", "TEMPLATE") {
    if (!Managers::Resource().Instantiate(arguments.Text()))
        Playtest::Fail("there is no such template");
    game.RunFrame();
}

PLAYTEST_COMMAND("restart", "[SETTING VALUE]...") {
    // The settings come in pairs. They are written into the game's Setup before Restart, so that
    // the new launch uses them.
    while (!arguments.IsEmpty()) {
        const std::string name = arguments.Word();
        if (name == "scene")
            game.Setup.Scene = arguments.Word();
        else
            game.Setup.Launch.Set(name, arguments.Word());
    }
    game.Restart();
}

PLAYTEST_COMMAND("crash", "") {
    game.Crash();
}

PLAYTEST_COMMAND("allow", "TEXT") {
    game.Allow(arguments.Text());
}
