/*
 * Sets the scene type after the base set-up and has UI_NoticePopup listen to the server.
 */
#include "ui/lobby/title/TitleScene.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/lobby/account/UI_NoticePopup.h"

REGISTER_COMPONENT(TitleScene);

void TitleScene::Init() {
    BaseScene::Init();
    SceneType = Define::Scene::TitleScene;
    UI_NoticePopup::ListenToServer();
}
