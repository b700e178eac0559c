/*
 * Starts one launch of the game and winds it down again. The constructor first fills the gaps in
 * its settings, a data folder and a server's address, and then builds on them in turn: device,
 * screen, content, sound, adverts and first scene. Quit keeps running the world's frames while the
 * web manager's flush is under way, so that requests and answers can still pass.
 */
#include "app/Application.h"

#include "engine/assets/AssetStore.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/WallClock.h"
#include "engine/http/Http.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneLoader.h"
#include "engine/window/Window.h"
#include "framework/Managers.h"
#include "framework/standins/HouseAd.h"
#include "framework/ui/UIManager.h"
#include "net/WebManager.h"
#include "platform/Crypto.h"
#include "platform/Device.h"
#include "server/LocalServer.h"

#include <thread>

namespace {

constexpr auto QUIT_PATIENCE = std::chrono::seconds(5);
constexpr auto QUIT_FRAME = std::chrono::milliseconds(2);

} // namespace

Application::Application(Settings settings, std::string_view firstScene) {
    // The member owns the temporary folder, so it lasts as long as the application. It must be
    // settled before the server starts, because the server keeps its data in a subfolder of it.
    if (settings.DataFolder.empty())
        settings.DataFolder = _temporaryData.emplace().Path();
    if (settings.ServerHost.empty())
        StartLocalServer(settings);

    World::Install<Device>(settings);
    Screen::SetSize(Window::PictureArea(Vec2(settings.WindowWidth, settings.WindowHeight)).Size());
    if (!World::Get<AssetStore>().Mount(settings.ContentFolder))
        throw std::runtime_error("The game's content is missing or damaged in " + settings.ContentFolder.string());
    if (settings.UsesDesktop && !settings.Mute)
        World::Get<Audio>().Open();
    World::Get<AdService>().Presenter = &HouseAd::Present;
    if (!firstScene.empty())
        World::Get<SceneLoader>().Load(std::string(firstScene));
}

// Defaulted here because the header only declares LocalServer, and unique_ptr needs the whole type
// to delete it.
Application::~Application() = default;

void Application::StartLocalServer(Settings& settings) {
    const auto now = [] { return WallClock::Now().time_since_epoch().count(); };
    _server = std::make_unique<server::LocalServer>(
        server::Options{.data = settings.DataFolder / "server", .now = now, .randomHex = Crypto::SourceOfItsOwn()});
    settings.ServerHost = _server->Host();
    World::Get<Http>().Trust(_server->CertificatePath());
}

void Application::Quit() {
    // Nothing more may befall the hero while the last changes go out, and the hidden screens start nothing more: a
    // merge of all the gear, say, ends after the merge under way.
    Clock::SetTimeScale(0);
    Managers::UI().Root().SetActive(false);
    const Task<> flush = Managers::Web().Flush();
    // Measured on the steady clock, since game time stands still by now. At 2 ms or more a turn,
    // five seconds allow at most some 2500 frames.
    const auto deadline = std::chrono::steady_clock::now() + QUIT_PATIENCE;
    while (!flush.IsDone() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(QUIT_FRAME);
        _world.RunFrame(std::chrono::duration<float>(QUIT_FRAME).count());
    }
}
