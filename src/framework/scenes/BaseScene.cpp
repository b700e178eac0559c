#include "framework/scenes/BaseScene.h"

#include "framework/Managers.h"
#include "framework/scenes/SceneManagerEx.h"
#include "framework/ui/UIManager.h"

void BaseScene::Init() {
    Managers::Scene()._currentScene = this;
    // A notice that opened behind the loading screen has gone with the old scene, and must not hold up this one.
    Managers::UI().RefreshTimeScale();
}
