#include "framework/scenes/BaseScene.h"

#include "framework/Managers.h"
#include "framework/scenes/SceneManagerEx.h"

void BaseScene::Init() {
    Managers::Scene()._currentScene = this;
}
