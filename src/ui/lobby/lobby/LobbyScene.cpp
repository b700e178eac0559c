#include "ui/lobby/lobby/LobbyScene.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "platform/Device.h"
#include "state/TimeManager.h"
#include "ui/lobby/lobby/UI_LobbyScene.h"

REGISTER_COMPONENT(LobbyScene);

void LobbyScene::Init() {
    BaseScene::Init();
    SceneType = Define::Scene::LobbyScene;
    UI_LobbyScene* screen = Managers::UI().ShowSceneUI<UI_LobbyScene>();
    World::Get<Device>().SetKeepScreenAwake(false);
    Managers::Sound().Play(Define::Sound::Bgm, "Bgm_Lobby");
    Managers::Time().CalcOfflineStamina();
    // Left to the timer, the first minute of a new day would show yesterday's offers and lose its mission progress.
    Managers::Time().CheckAttendance();
    if (screen)
        screen->Open();
}
