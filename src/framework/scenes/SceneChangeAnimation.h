#pragma once

#include "framework/ui/UI_Base.h"

// Covers the screen, and takes its taps, in the second before a scene is left. It goes with that scene.
class SceneChangeAnimation_In : public UI_Base {
public:
    bool Init() override;
};

// Uncovers a scene that has just begun, and removes itself at its clip's "OnAnimationComplete" event.
class SceneChangeAnimation_Out : public SceneChangeAnimation_In {
public:
    bool Init() override;
    void SetInfo(std::function<void()> onComplete) { _action = std::move(onComplete); }
    void OnAnimationComplete();

private:
    std::function<void()> _action;
};
