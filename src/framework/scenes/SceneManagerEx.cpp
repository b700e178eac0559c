#include "framework/scenes/SceneManagerEx.h"

#include "engine/core/Clock.h"
#include "engine/scene/SceneLoader.h"
#include "framework/Managers.h"
#include "framework/RoutineHost.h"
#include "framework/resources/ResourceManager.h"
#include "framework/scenes/LoadingManager.h"
#include "framework/ui/UIManager.h"

namespace {

constexpr float LEAVE_SECONDS = 1;
constexpr float BAR_SPEED = 0.6f;

} // namespace

void SceneManagerEx::LoadScene(Define::Scene type) {
    if (IsChangingScene()) {
        if (type == Define::Scene::TitleScene)
            RoutineHost::StartRoutine(CoReturnToTitle());
        return;
    }
    if (!_currentScene)
        return Log::Error("CurrentScene is null. Ensure that there is a BaseScene object in the current scene.");
    const Define::Scene from = _currentScene->SceneType;
    if (from != Define::Scene::Unknown)
        _change = RoutineHost::StartRoutine(CoChangeScene(type, from != Define::Scene::TitleScene));
}

void SceneManagerEx::Clear() {
    if (_currentScene)
        _currentScene->Clear();
    else
        Log::Warning("CurrentScene is null. Clear() was called without a valid current scene.");
}

// The account is gone by now, so wherever the change under way leads, the player cannot stay there.
Routine SceneManagerEx::CoReturnToTitle() {
    while (IsChangingScene())
        co_await Wait::Frame();
    if (_currentScene && _currentScene->SceneType != Define::Scene::TitleScene)
        LoadScene(Define::Scene::TitleScene);
}

// The change runs on the routine host and on real time: it must happen whichever popups open or close meanwhile.
Routine SceneManagerEx::CoChangeScene(Define::Scene type, bool playsLeaveAnimation) {
    if (playsLeaveAnimation) {
        Managers::Resource().Instantiate("SceneChangeAnimation_In", &Managers::UI().Root());
        Clock::SetTimeScale(1);
        co_await Wait::RealSeconds(LEAVE_SECONDS);
    }
    Managers::Clear();
    // Without its pools and registries the old scene must not run another frame.
    World::Current().DestroyScene();
    auto load = LoadSceneAsync(type);
    co_await load;
}

Routine SceneManagerEx::LoadSceneAsync(Define::Scene type) {
    Managers::Loading().Show();
    const auto load = World::Get<SceneLoader>().Load(std::string(EnumName(type)), false);
    float shownProgress = 0;
    while (!load->IsDone) {
        const float target = Clamp01(load->Progress / SceneLoad::READY);
        shownProgress = MoveTowards(shownProgress, target, BAR_SPEED * Clock::RealDelta());
        Managers::Loading().SetProgress(shownProgress);
        load->AllowActivation = target == 1 && shownProgress >= 0.999f;
        co_await Wait::Frame();
    }
    Managers::Loading().SetProgress(1);
    Managers::Loading().Hide();
}
