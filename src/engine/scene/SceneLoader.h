#pragma once

#include "engine/scene/System.h"

#include <string>

// A scene load under way.
struct SceneLoad {
    // Where Progress stands while the scene is ready but not allowed to replace the old one.
    static constexpr float READY = 0.9f;

    std::string Name;
    float Progress = 0;
    bool AllowActivation = true;
    bool IsDone = false;
};

// Replaces the scene, which is every node that is not persistent, by a copy of the template of the scene's name.
// The switch happens at the start of a frame, never under the feet of the code that asked for it.
class SceneLoader : public System {
public:
    // A second load takes the place of one that has not been activated yet.
    std::shared_ptr<SceneLoad> Load(std::string name, bool allowActivation = true);
    bool IsLoading() const { return _load != nullptr; }

    // Already the new scene's name while its nodes are being made.
    const std::string& ActiveScene() const { return _activeScene; }
    // For a scene that is put together in code.
    void SetActiveScene(std::string name) { _activeScene = std::move(name); }

    void Run(Phase phase) override;

private:
    std::shared_ptr<SceneLoad> _load;
    std::string _activeScene;
};
