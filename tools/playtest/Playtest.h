#pragma once

#include "app/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include <stdexcept>

// Plays the real game without a window, as fast as it can, on a virtual clock that never runs ahead of a request.
// Whatever goes wrong is thrown as std::runtime_error, an error line that was not allowed included.
// docs/playtest.md describes paths, scripts and the gallery.
class Playtest {
public:
    static constexpr float FRAME_SECONDS = 1.f / 60;
    static constexpr float DEFAULT_PATIENCE = 20;

    struct Options {
        Settings Launch;
        // Empty for an empty world with the tables loaded.
        std::string Scene = Application::FIRST_SCENE;
        uint64_t Seed = 1;
    };

    Playtest();
    explicit Playtest(Options options);
    ~Playtest();

    template <class... Args>
    [[noreturn]] static void Fail(fmt::format_string<Args...> format, Args&&... args) {
        throw std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...)));
    }

    // Runs the lines of a script. A failure names `source` and the line, and includes are found beside `source`.
    void Execute(std::string_view script, const std::filesystem::path& source = {});

    void RunFrame();
    void Run(float seconds);
    // Says whether the condition came true in time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = DEFAULT_PATIENCE);

    // The active node at that path, if there is one now; and the same once there is, or no longer is.
    static Node* Find(std::string_view path);
    Node& WaitFor(std::string_view path, float seconds = DEFAULT_PATIENCE);
    void WaitUntilGone(std::string_view path, float seconds = DEFAULT_PATIENCE);

    // Scrolls the node into view and taps its centre. A transition is given a moment to get out of the way.
    void Tap(std::string_view path);
    // The same twice within one frame, so that no answer of the server comes in between.
    void DoubleTap(std::string_view path);
    void TapPixel(Vec2 pixel);
    // Presses, moves or releases the pointer in the next frame.
    static void Point(InputEvent::Kind kind, Vec2 pixel);
    void Drag(Vec2 fromPixel, Vec2 toPixel, float seconds);
    void Type(std::string text);
    void PressKey(Key key);
    // From 1080 x 1920 units, counted from the top left and stretched over the screen.
    static Vec2 ToPixel(Vec2 units);

    void Shot(const std::filesystem::path& file);
    // A line for each label in sight that does not fit even at its smallest size.
    static std::vector<std::string> OverflowingLabels();
    // A line for each label in sight that shows a text id in place of its text.
    static std::vector<std::string> RawTextIds();
    // A line for each text in sight that is smaller than SMALLEST_TEXT, and each control that a finger could miss.
    static constexpr float SMALLEST_TEXT = 30;
    static constexpr float SMALLEST_TARGET = 96;
    static std::vector<std::string> TinyParts();

    // From now on, error lines that hold this text are expected.
    void Allow(std::string_view text) { _allowed.emplace_back(text); }
    // Quits in order, and launches again on the same data folder with Setup as it is then. The quit runs frames, and
    // lastLook sees the game as they left it.
    void Restart(const std::function<void()>& lastLook = {});
    void Quit(const std::function<void()>& lastLook = {});
    // Ends the game as a killed process ends, without the quit's last writes, and launches again on the same data.
    void Crash();

    Options Setup;

private:
    void Launch();
    void CheckLog();
    Vec2 Reach(std::string_view path);

    std::optional<TemporaryFolder> _temporaryData;
    bool _hasSeededIds = false;
    std::vector<std::string> _allowed;
    std::vector<std::string> _errors;
    Log::Listener _listener;
    std::unique_ptr<Application> _application;
};
