/*
 * Feeds plain monsters into the battle from a single routine, which looks up the current wave anew
 * each round, spawns a group and waits for that wave's interval.
 */
#include "battle/SpawningPool.h"

#include "battle/Chance.h"
#include "battle/ObjectManager.h"
#include "engine/core/Random.h"
#include "framework/Managers.h"
#include "state/GameManager.h"

namespace {

int PickMonster(const Data::WaveData& wave) {
    const int kinds = static_cast<int>(wave.MonsterId.size());
    // With three kinds and a rate of 0.7, a roll up to 0.7 gives the first, otherwise one of the
    // other two.
    const bool isFirst = kinds == 1 || Chance::Value() <= wave.FirstMonsterSpawnRate;
    return wave.MonsterId[isFirst ? 0 : Random::Range(1, kinds)];
}

} // namespace

void SpawningPool::StartSpawn() {
    if (!std::exchange(_hasStarted, true))
        StartRoutine(CoUpdateSpawningPool());
}

Routine SpawningPool::CoUpdateSpawningPool() {
    while (!Managers::Game().IsGameEnd) {
        const Data::WaveData& wave = Managers::Game().BattleWaveData();
        // The check for an empty list protects PickMonster, which indexes it unconditionally.
        for (int i = 0; i < wave.OnceSpawnCount && !wave.MonsterId.empty(); ++i)
            Managers::Object().Spawn<MonsterController>(Vec2(0), PickMonster(wave));
        co_await Wait::Seconds(wave.SpawnInterval);
    }
}
