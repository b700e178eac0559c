/*
 * Keeps the player's numbers in the game manager's ContinueInfo, which the getters and setters
 * here reach through Stats. InitCreatureStat derives maximum health, attack and speed from the
 * character, its equipment and the creature data, then applies the bonus rates. The setters for
 * experience, kills and souls ignore calls while the controller is halted, and otherwise raise
 * OnPlayerDataUpdated last, when the new value is already stored.
 */
#include "battle/creatures/PlayerController.h"
#include "battle/skills/SkillBook.h"
#include "data/DataManager.h"
#include "framework/Managers.h"
#include "state/GameManager.h"
#include "state/Saturate.h"

namespace {

constexpr int KILLS_PER_BONUS = 500;

// The experience that completes a level; zero for one that the table lacks.
float ExpToComplete(int level) {
    const auto* row = Managers::Data().LevelDataDic.Find(level);
    return row ? static_cast<float>(row->TotalExp) : 0;
}

} // namespace

ContinueData& PlayerController::Stats() const {
    return Managers::Game().ContinueInfo;
}

void PlayerController::UpdatePlayerStat() {
    InitCreatureStat(false);
    ApplyRates();
    SetHp(Hp() * Stats().MaxHpBonusRate);
}

float PlayerController::Hp() const {
    return Stats().Hp;
}

void PlayerController::SetHp(float hp) {
    // Only the upper end is limited here, so MaxHp must be up to date before health is set.
    Stats().Hp = std::min(hp, MaxHp());
}

float PlayerController::MaxHp() const {
    return Stats().MaxHp;
}

float PlayerController::Atk() const {
    return Stats().Atk;
}

float PlayerController::MoveSpeed() const {
    return Stats().MoveSpeed;
}

int PlayerController::Level() const {
    return Stats().Level;
}

float PlayerController::Exp() const {
    return Stats().Exp;
}

void PlayerController::SetExp(float exp) {
    if (_isHalted)
        return;
    ContinueData& stats = Stats();
    stats.Exp = exp;
    int level = stats.Level;
    // Experience is a running total that no level resets. If levels 1 to 3 complete at 100, 250
    // and 400, setting 300 at level 1 climbs to 3 at once, but the event and the bonus below still
    // come a single time. The last level in the table is never left.
    while (Managers::Data().LevelDataDic.Contains(AddCount(level, 1)) && exp >= ExpToComplete(level))
        ++level;
    if (level != stats.Level) {
        stats.Level = level;
        stats.TotalExp = ExpToComplete(level);
        OnPlayerLevelUp.Raise();
        Skills->OnPlayerLevelUpBonus();
    }
    OnPlayerDataUpdated.Raise();
}

float PlayerController::ExpRatio() const {
    const float start = ExpToComplete(AddCount(Level(), -1));
    const float end = ExpToComplete(Level());
    // With levels completing at 100 and 250, a total of 175 gives 0.5. Missing rows count as zero,
    // and the comparison keeps an empty span from dividing by zero.
    return end > start ? Clamp01((Exp() - start) / (end - start)) : 0;
}

int PlayerController::KillCount() const {
    return Stats().KillCount;
}

void PlayerController::SetKillCount(int count) {
    if (_isHalted)
        return;
    Stats().KillCount = count;
    if (count % KILLS_PER_BONUS == 0)
        Skills->OnMonsterKillBonus();
    OnPlayerDataUpdated.Raise();
}

float PlayerController::SoulCount() const {
    return Stats().SoulCount;
}

void PlayerController::SetSoulCount(float count) {
    if (_isHalted)
        return;
    Stats().SoulCount = static_cast<float>(RoundToInt(count));
    OnPlayerDataUpdated.Raise();
}

void PlayerController::InitCreatureStat(bool isFullHp) {
    const auto character = Managers::Game().CurrentCharacter();
    const EquipmentBonus equipment = Managers::Game().GetCurrentChracterStat();
    ContinueData& stats = Stats();
    stats.PlayerDataId = DataId;
    stats.MaxHp = static_cast<float>(AddCount(character->MaxHp, equipment.Hp));
    stats.Atk = static_cast<float>(AddCount(character->Atk, equipment.Attack));
    stats.MoveSpeed = CreatureData->MoveSpeed * CreatureData->MoveSpeedRate;
    ApplyRates();
    if (isFullHp)
        stats.Hp = stats.MaxHp;
}

void PlayerController::ApplyRates() {
    ContinueData& stats = Stats();
    stats.MaxHp *= stats.MaxHpBonusRate;
    stats.Atk *= stats.AttackRate;
    stats.Def *= stats.DefRate;
    stats.MoveSpeed *= stats.MoveSpeedRate;
}
