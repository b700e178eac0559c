/*
 * Reads the command line, then either prints the usage or plays the game in a window, and turns a
 * standard exception into a message and exit code 1.
 */
#include "app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/window/Window.h"

namespace {

void Play(const Settings& settings) {
    // First, so that without a display nothing else is started.
    Window window("Duskring", settings.WindowWidth, settings.WindowHeight);
    // Declared after the window, so it is destroyed first and the window outlasts it.
    Application application(settings);
    if (const Sprite* icon = Sprite::Find("Window_Icon"))
        window.SetIcon(icon->Pixels());
    window.Run();
    application.Quit();
}

} // namespace

int main(int argc, char** argv) try {
    const Settings settings = Settings::Read(std::vector<std::string>(argv + 1, argv + argc));
    Log::SetConsoleLevel(settings.Verbose ? LogLevel::Info : LogLevel::Warning);
    if (settings.WantsHelp)
        fmt::print("{}", Settings::Usage());
    else
        Play(settings);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "duskring: {}\n", error.what());
    return 1;
}
