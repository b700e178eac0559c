#pragma once

#include "engine/tween/Tween.h"

// Shrinks its node while it is pressed. It runs on real time, so it also answers in a paused battle.
class UI_ButtonAnimation : public Component {
public:
    void OnCreate() override;
    void OnHide() override;

private:
    void ScaleTo(float scale, Ease ease);

    Tween _tween;
    bool _isShrunk = false;
};
