#pragma once

#include "battle/creatures/MonsterController.h"

// A large monster that comes with a wave. Hits do not push it, and it leaves a free card refresh and the wave's drops.
class EliteController : public MonsterController {
public:
    bool Init() override;

private:
    void Reward() override;
    void DropItem();
};
