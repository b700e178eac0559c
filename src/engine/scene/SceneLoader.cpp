/*
 * Carries out a requested scene change in the Input phase, or holds it at READY until activation
 * is allowed.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

std::shared_ptr<SceneLoad> SceneLoader::Load(std::string name, bool allowActivation) {
    // Whoever waits for the replaced load would otherwise wait forever.
    if (_load)
        _load->IsDone = true;
    _load = std::make_shared<SceneLoad>(SceneLoad{.Name = std::move(name), .AllowActivation = allowActivation});
    return _load;
}

void SceneLoader::Run(Phase phase) {
    if (phase != Phase::Input || !_load)
        return;
    const Template* scene = World::Get<AssetStore>().Get<Template>(_load->Name);
    _load->Progress = SceneLoad::READY;
    // A missing scene is not held back, but goes on to the error below.
    if (scene && !_load->AllowActivation)
        return;

    // Cleared before any hook runs, so that a hook can request another load.
    const auto load = std::exchange(_load, nullptr);
    load->Progress = 1;
    load->IsDone = true;
    if (!scene)
        return Log::Error("There is no scene named {}", load->Name);
    World::Current().DestroyScene();
    _activeScene = load->Name;
    scene->Instantiate();
}
