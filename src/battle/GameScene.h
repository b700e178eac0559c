#pragma once

#include "engine/core/Event.h"
#include "framework/scenes/BaseScene.h"

class BossController;

// The entry of the battle scene. It sets up the arena, the player and the screens, runs the waves of whichever kind
// of stage is being played, brings on the bosses after the last one, and ends the run, once.
class GameScene : public BaseScene {
public:
    // With the wave's number, from 1.
    Event<int> OnWaveStart;
    // With the whole seconds left, whenever they change.
    Event<int> OnSecondChange;
    Event<> OnWaveEnd;

    void Init() override;
    void Clear() override {}

    // Starts the next wave, or after the last one announces the bosses.
    void WaveEnd();

    void OnFrame() override;
    void OnDestroy() override;

private:
    void LoadStage();
    void BeginWave();
    Routine StartWave();
    Routine CoSpawnBossAfterDelay();
    Routine CoGameEnd();
    void OnBossDead();
    void OnPlayerDead();
    void OnGameOver();
    void RunDeveloperKeys();

    int _lastSecond = 30;
    bool _bossSpawned = false;
    // The boss spawned last. The timer stands at 0 while it lives.
    Handle<BossController> _boss;
};
