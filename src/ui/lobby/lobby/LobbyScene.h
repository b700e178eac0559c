#pragma once

#include "framework/scenes/BaseScene.h"

// The scene between battles.
class LobbyScene : public BaseScene {
public:
    void Init() override;
    void Clear() override {}
};
