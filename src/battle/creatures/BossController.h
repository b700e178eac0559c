#pragma once

#include "battle/creatures/MonsterController.h"

// The foe that ends a stage. It never chases: from its first frame it stays in the Skill state and lets the patterns
// in its skill book move it.
class BossController : public MonsterController {
public:
    bool Init() override;
    void OnStart() override;

private:
    void OnSpawned() override;
    void Reward() override;
};
