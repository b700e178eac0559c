#pragma once

#include "data/Define.h"
#include "engine/scene/Component.h"

// The entry object of a scene: the root of the template that has the scene's name.
class BaseScene : public Component {
public:
    Define::Scene SceneType = Define::Scene::Unknown;

    // An override calls this first, then sets SceneType, shows its scene UI and starts its music.
    virtual void Init();
    // Runs just before the next scene loads.
    virtual void Clear() = 0;

    void OnCreate() override { Init(); }
};
