#pragma once

#include "engine/scene/World.h"
#include "platform/Settings.h"
#include "platform/TemporaryFolder.h"

namespace server {
class LocalServer;
}

// One launch of the game: its world, its content and, unless the settings name another, its server. The program, the
// tools and the tests all start it this way, and may launch again once it has gone.
class Application {
public:
    static constexpr const char* FIRST_SCENE = "DownloadScene";

    // The scene appears in the first frame; with an empty name the world stays empty.
    // Throws std::runtime_error with a message for the user.
    explicit Application(Settings settings = {}, std::string_view firstScene = FIRST_SCENE);
    // Ends at once, as a killed process would. Quit is the orderly way.
    ~Application();

    // Runs frames until the game's changes have reached the server, or for a few seconds if they cannot.
    void Quit();

private:
    void StartLocalServer(Settings& settings);

    std::optional<TemporaryFolder> _temporaryData;
    // Before the world, whose last requests it still answers.
    std::unique_ptr<server::LocalServer> _server;
    World _world;
};
