#pragma once

#include "framework/scenes/BaseScene.h"

// The scene that every launch and every sign-out comes to. Its screen is part of its template.
class TitleScene : public BaseScene {
public:
    void Init() override;
    void Clear() override {}
};
