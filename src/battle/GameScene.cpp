#include "battle/GameScene.h"

#include "battle/BattleScreens.h"
#include "battle/CameraController.h"
#include "battle/Map.h"
#include "battle/ObjectManager.h"
#include "battle/SpawningPool.h"
#include "battle/creatures/BossController.h"
#include "battle/creatures/EliteController.h"
#include "battle/creatures/PlayerController.h"
#include "battle/drops/Drops.h"
#include "data/DataManager.h"
#include "data/Util.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "state/GameManager.h"
#include "state/Saturate.h"

REGISTER_COMPONENT(GameScene);

namespace {

constexpr int STARTING_EXPERIENCE = 30;
// A second reward falls when the wave has this many seconds left.
constexpr int SECOND_REWARD_TIME = 10;

Vec2 NearPlayer(float minDistance, float maxDistance) {
    return Util::RandomPointInAnnulus(Managers::Game().Player->CenterPosition(), minDistance, maxDistance);
}

void SpawnWaveReward() {
    constexpr std::array REWARDS{Define::ID_POTION, Define::ID_MAGNET, Define::ID_BOMB};
    if (const auto* row = Managers::Data().DropItemDataDic.Find(Random::Pick(REWARDS)))
        SpawnDrop(*row, NearPlayer(3, 6));
}

// Scatters gems that are worth exactly so much.
void GenerateRandomExperience(int amount) {
    while (amount > 0) {
        const GemInfo gem(Util::GetRandomEnumValue<GemInfo::GemType>());
        if (gem.ExpAmount <= amount) {
            amount -= gem.ExpAmount;
            SpawnGem(gem, NearPlayer(6, 10));
        }
    }
}

// No lock or purchase of an earlier battle carries over. A resumed run keeps its own, so its offers stop being the rows
// first, as they would be had the run been read back from its save.
void SurportSkillReset() {
    for (SupportOffer& offer : Managers::Game().ContinueInfo.SoulShopList)
        offer = std::make_shared<Data::SupportSkillData>(*offer);
    for (auto& [id, row] : Managers::Data().SupportSkillDic)
        row.IsLocked = row.IsPurchased = false;
}

} // namespace

void GameScene::Init() {
    BaseScene::Init();
    SceneType = Define::Scene::GameScene;
    World::Get<Device>().SetKeepScreenAwake(true);

    GameManager& game = Managers::Game();
    game.IsGameEnd = false;
    game.CameraController = World::Current().FindComponent<CameraController>();
    game.OnGameOver.Subscribe(this, &GameScene::OnGameOver);
    SurportSkillReset();

    const Handle<PlayerController> player =
        Managers::Object().Spawn<PlayerController>(Vec2(0), game.CurrentCharacter()->DataId);
    player->UpdatePlayerStat();
    player->OnPlayerDead.Subscribe(this, &GameScene::OnPlayerDead);
    LoadStage();

    BattleScreens::ShowControls(*this);
    Managers::Sound().Play(Define::Sound::Bgm, "Bgm_Game");
}

void GameScene::WaveEnd() {
    OnWaveEnd.Raise();
    GameManager& game = Managers::Game();
    if (AddCount(game.BattleWaveIndex(), 1) < std::ssize(game.BattleStage().WaveArray)) {
        ++game.BattleWaveIndex();
        BeginWave();
        if (game.ContinueInfo.WaveIndex == 1 && game.CurrentStageData().StageIndex == 1)
            BattleScreens::ShowTutorial("UI_TutorialPopup_Wave");
    } else if (!std::exchange(_bossSpawned, true)) {
        BattleScreens::ShowBossWarning(game.BattleWaveData().BossId);
        StartRoutine(CoSpawnBossAfterDelay());
    }
}

void GameScene::OnFrame() {
    // A player's keyboard would skip waves, so the keys are a setting of the developer's own launches.
    if (Settings::Current().DeveloperKeys)
        RunDeveloperKeys();
    GameManager& game = Managers::Game();
    if (game.IsGameEnd || !game.CurrentMap)
        return;

    game.TimeRemaining = _boss ? 0 : game.TimeRemaining - Clock::Delta();
    const int second = static_cast<int>(game.TimeRemaining);
    if (std::exchange(_lastSecond, second) != second) {
        OnSecondChange.Raise(second);
        if (second == SECOND_REWARD_TIME)
            SpawnWaveReward();
    }
    if (game.TimeRemaining < 0)
        WaveEnd();
}

void GameScene::OnDestroy() {
    World::Get<Device>().SetKeepScreenAwake(false);
}

// Every run starts at its first wave, a resumed one too.
void GameScene::LoadStage() {
    GameManager& game = Managers::Game();
    game.ContinueInfo.WaveIndex = 0;
    game.BattleWaveIndex() = 0;
    Managers::Object().LoadMap(game.BattleStage().MapName);
    BeginWave();
}

// The timer is set at once, so that what is left of the last wave or the last battle cannot end this one.
void GameScene::BeginWave() {
    Managers::Game().TimeRemaining = Managers::Game().BattleWaveData().RemainsTime;
    StopAllRoutines();
    StartRoutine(StartWave());
}

Routine GameScene::StartWave() {
    // By then the screens are listening.
    co_await Wait::EndOfFrame();
    GameManager& game = Managers::Game();
    const Data::WaveData& wave = game.BattleWaveData();
    OnWaveStart.Raise(wave.WaveIndex);
    if (wave.WaveIndex == 1)
        GenerateRandomExperience(STARTING_EXPERIENCE);
    SpawnWaveReward();
    game.CurrentMap->ChangeMapSize();
    GetNode().GetOrAdd<SpawningPool>().StartSpawn();
    game.SaveGame();
    for (const int id : wave.EleteId)
        if (auto* elite = Managers::Object().Spawn<EliteController>(Vec2(0), id))
            BattleScreens::WatchHealth(*elite);
}

Routine GameScene::CoSpawnBossAfterDelay() {
    co_await Wait::Seconds(1);
    for (const int id : Managers::Game().BattleWaveData().BossId) {
        _boss = Managers::Object().Spawn<BossController>(Vec2(0), id);
        _boss->OnBossDead.Subscribe(this, &GameScene::OnBossDead);
        BattleScreens::WatchHealth(*_boss);
    }
}

// A second boss, a defeat or a retreat may have ended the run during the wait.
Routine GameScene::CoGameEnd() {
    co_await Wait::Seconds(1);
    GameManager& game = Managers::Game();
    if (std::exchange(game.IsGameEnd, true))
        co_return;
    game.AddMissionProgress(Define::MissionTarget::StageClear);
    BattleScreens::ShowResult();
}

void GameScene::OnBossDead() {
    StartRoutine(CoGameEnd());
}

void GameScene::OnPlayerDead() {
    if (Managers::Game().IsGameEnd)
        return;
    Managers::Game().Player->ShowShield(true);
    BattleScreens::ShowContinue();
}

void GameScene::OnGameOver() {
    Managers::Game().Player->Halt();
    BattleScreens::ShowGameOver();
}

void GameScene::RunDeveloperKeys() {
    if (!Managers::Game().Player)
        return;
    const Input& input = World::Get<Input>();
    PlayerController& player = *Managers::Game().Player;
    if (input.WasPressed(Key::F1))
        player.SetSoulCount(player.SoulCount() + 100);
    else if (input.WasPressed(Key::F2))
        player.SetExp(player.Exp() + 5);
    else if (input.WasPressed(Key::F4))
        player.OnPlayerLevelUp.Raise();
    else if (input.WasPressed(Key::F3))
        Managers::Object().KillAllMonsters();
    else if (input.WasPressed(Key::F10))
        WaveEnd();
}
