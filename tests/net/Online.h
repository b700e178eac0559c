#pragma once

#include "data/DataManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Task.h"
#include "engine/http/Http.h"
#include "engine/scene/World.h"
#include "framework/Managers.h"
#include "net/WebManager.h"
#include "platform/Device.h"
#include "server/LocalServer.h"
#include "state/GameManager.h"

#include <stdexcept>

// Runs frames, none of them ahead of a request in flight, until the task is done.
template <class T>
T Await(const Task<T>& task) {
    for (int frames = 0; !task.IsDone(); ++frames) {
        if (frames == 1000)
            throw std::runtime_error("the task never ends");
        World::Get<Http>().WaitForTransfers();
        World::Current().RunFrame(1.f / 60);
    }
    return task.Result();
}

// A launch as far as the sign-in buttons: the shipped tables, a new game and no screens. It is on a new device unless
// it is given the data folder of an earlier launch, whose preferences it keeps; the title starts a new game all the
// same.
struct OnlineGame {
    explicit OnlineGame(const server::LocalServer& server, const std::filesystem::path& dataFolder = {}) {
        Settings settings;
        settings.ServerHost = server.Host();
        settings.CaFile = server.CertificatePath();
        settings.DataFolder = dataFolder;
        World::Install<Device>(settings);
        World::Get<AssetStore>().Mount(settings.ContentFolder);
        Managers::Data().Init();
        Managers::Game().DeleteSaveFile();
        Managers::Game().Init();
    }

    static Task<LoginResult> SignIn(std::string device) {
        return Managers::Web().OnLoginSucess({Define::EProviderType::Guest, std::move(device)});
    }

    World Launched;
};
