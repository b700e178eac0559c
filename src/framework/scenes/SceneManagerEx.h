#pragma once

#include "framework/scenes/BaseScene.h"

// Changes between the title, the lobby and the battle, behind the loading screen.
class SceneManagerEx {
public:
    BaseScene* CurrentScene() const { return _currentScene; }

    // From the lobby or a battle, the leave animation plays for a second first. A call made while a change is under
    // way is ignored, unless it asks for the title, which then follows that change.
    void LoadScene(Define::Scene type);
    bool IsChangingScene() const { return _change.IsRunning(); }

    void Clear();

private:
    friend class BaseScene;

    Routine CoReturnToTitle();
    Routine CoChangeScene(Define::Scene type, bool playsLeaveAnimation);
    static Routine LoadSceneAsync(Define::Scene type);

    Handle<BaseScene> _currentScene;
    RoutineHandle _change;
};
