/*
 * Settles a finished or abandoned run: it grants what the run earned, updates the record of the
 * stage, and passes both on to the web service if there is a session. SettleWin and SettleLoss
 * each build a Payout, have Grant pay its list and return it so that it can be shown. Abandon pays
 * nothing and ends in ForgetRuns. All of it works on the one GameManager, and progress is sent
 * last, once the materials and records have changed.
 */
#include "battle/RunOutcome.h"

#include "battle/creatures/PlayerController.h"
#include "engine/core/Log.h"
#include "state/GameManager.h"
#include "state/Saturate.h"
#include "state/SignedIn.h"

using namespace Define;
using RunOutcome::Payout;
using RunOutcome::Reward;

namespace {

constexpr int ID_LANTERN_SOUL = 50413;
constexpr int KILLS_PER_CONSOLATION_GOLD = 10;

// A main stage pays as many scrolls as its index, so stage 7 gives 7, and returns before the dia
// that both kinds of challenge add at the end.
std::vector<Reward> ClearRewards(const GameManager& game) {
    std::vector<Reward> rewards;
    if (game.StageBattleType == StageType::Main)
        return {{ID_RANDOM_SCROLL, game.CurrentStage.StageIndex}, {ID_LANTERN_SOUL, 1}};
    if (game.StageBattleType == StageType::ChallengeMain) {
        const auto& stage = game.CurrentStageChallengeMain;
        rewards.push_back({stage.StageClearRewardItemId, stage.StageClearRewardItemValue});
    } else {
        const auto& stage = game.CurrentStageChallengeSuper;
        // Ids and counts are parallel lists, and the shorter one decides: three ids with two
        // counts give two rewards.
        for (size_t i = 0; i < std::min(stage.StageClearRewardItemId.size(), stage.StageClearRewardItemValue.size());
             ++i)
            rewards.push_back({stage.StageClearRewardItemId[i], stage.StageClearRewardItemValue[i]});
    }
    rewards.push_back({ID_DIA, game.BattleStage().ClearReward_Dia});
    return rewards;
}

// A reward of no material, or of none of it, is listed all the same, and pays nothing.
void Grant(const std::vector<Reward>& rewards) {
    for (const Reward& reward : rewards)
        if (reward.MaterialId > 0 && reward.Count > 0)
            Managers::Game().AddMaterialItem(reward.MaterialId, reward.Count);
}

// Gold, kills and mission progress are not sent as they change, and the next sign-in would take back what never was.
void SendProgress() {
    if (WebManager* web = WebIfSignedIn())
        web->Flush();
}

// The rewards are paid at once, so the clear must not wait for a confirmation that may never come.
void SendClear(const StageClearInfo& record) {
    WebManager* web = WebIfSignedIn();
    if (web && Managers::Game().StageBattleType == StageType::CahallageSuper)
        web->StageSuperSaveFromWebServer();
    else if (web)
        web->SaveClearStageInfoAsync(record.StageIndex, record.MaxWaveIndex, true);
}

// The numbers are passed by value because the coroutine can outlive the record they came from.
// Callers drop the Task, so nothing after the call may count on the save being done.
Task<> SendBestWave(int stage, int wave) {
    WebManager* web = WebIfSignedIn();
    if (!web)
        co_return;
    auto save = web->SaveClearStageInfoAsync(stage, wave, false);
    co_await save;
    Log::Info("[GameOver] 서버 저장 완료");
}

// Equalling the record changes nothing: with 12 on record, wave 12 or 9 is neither stored nor
// sent, while 13 is both.
void KeepBestWave(StageClearInfo& record, int wave) {
    if (record.MaxWaveIndex >= wave)
        return Log::Info("[GameOver] 기존 기록 유지: Stage {0}, MaxWave = {1}, 현재 = {2}", record.StageIndex,
                         record.MaxWaveIndex, wave);
    record.MaxWaveIndex = wave;
    Log::Info("[GameOver] 기록 갱신됨: Stage {0}, MaxWave = {1}", record.StageIndex, wave);
    SendBestWave(record.StageIndex, wave);
}

} // namespace

// Stage, wave and rewards are all read from the current stage, so this has to run before the next
// one is selected.
Payout RunOutcome::SettleWin() {
    GameManager& game = Managers::Game();
    const Data::StageBase& stage = game.BattleStage();
    const std::string_view kind = EnumName(game.StageBattleType);
    // This must be a reference, or the mark below would land in a copy.
    auto& records =
        game.StageBattleType == StageType::CahallageSuper ? game.DicStageClearSuperInfo : game.DicStageClearInfo;
    if (StageClearInfo* record = records.Find(stage.StageIndex)) {
        record->MaxWaveIndex = game.BattleWaveIndex();
        record->isClear = true;
        SendClear(*record);
        Log::Info("[Stage Clear] {} Stage 확정 저장: {}", kind, stage.StageIndex);
    }

    // The gold is kept out of the list, so Grant does not pay it and it is added separately below.
    const Payout payout{stage.ClearReward_Gold, ClearRewards(game)};
    Grant(payout.Listed);
    game.AddMaterialItem(ID_GOLD, payout.Gold);
    SendProgress();
    Log::Info("[Reward] {} 보상 지급 완료", kind);
    return payout;
}

Payout RunOutcome::SettleLoss() {
    GameManager& game = Managers::Game();
    Payout payout;
    if (game.StageBattleType == StageType::Main) {
        const int stage = game.CurrentStage.StageIndex;
        const int wave = game.BattleWaveIndex();
        // The division drops the remainder: stage 3 with 57 kills gives 3 + 5 = 8 gold.
        payout.Gold = AddCount(stage, game.Player->KillCount() / KILLS_PER_CONSOLATION_GOLD);
        // Here the gold is in the list and Grant pays it; adding payout.Gold again, as for a win,
        // would pay it twice.
        payout.Listed = {{ID_RANDOM_SCROLL, 1}, {ID_GOLD, payout.Gold}, {ID_EXP, 1}};
        Grant(payout.Listed);

        if (StageClearInfo* record = game.DicStageClearInfo.Find(stage)) {
            KeepBestWave(*record, wave);
        } else {
            game.DicStageClearInfo[stage] = {.StageIndex = stage, .MaxWaveIndex = wave};
            Log::Info("[GameOver] 기록 새로 생성됨: Stage {0}, Wave = {1}", stage, wave);
            SendBestWave(stage, wave);
        }
    }
    // This is done for challenges too, which skip the block above but may still have changed kills
    // and mission progress.
    game.SaveGame();
    SendProgress();
    return payout;
}

void RunOutcome::Abandon() {
    GameManager& game = Managers::Game();
    // The loop in SpawningPool ends at its next check of this flag.
    game.IsGameEnd = true;
    game.Player->Halt();
    // During a challenge the main stage's wave index stays 0.
    if (StageClearInfo* record = game.DicStageClearInfo.Find(game.CurrentStage.StageIndex))
        KeepBestWave(*record, game.ContinueInfo.WaveIndex);
    // Comes after the best wave is kept, because that wave is read from the continue data which
    // this clears.
    ForgetRuns();
    SendProgress();
}

void RunOutcome::ForgetRuns() {
    GameManager& game = Managers::Game();
    // The player may be absent here, unlike in Abandon, which uses it unchecked.
    if (game.Player)
        game.Player->Halt();
    game.ClearContinueData();
    game.ClearContinueChallengeMainData();
    game.ClearContinueChallengeSuperData();
}
