/*
 * Gives the current account what winning every stage before the given one would have brought, and
 * then spends it. All of it works on the shared game state behind Managers. The order matters:
 * stages and nights bring the experience and items, the claims depend on the level reached, the
 * chests use the dia that the claims pay, the merges use what the chests held, and the purchases
 * improve the gear that is worn in the end.
 */
#include "playtest/campaign/EarnedAccount.h"

#include "data/DataManager.h"
#include "framework/Managers.h"
#include "state/GameManager.h"
#include "state/TimeManager.h"
#include "state/UserUpgradeManager.h"
#include "ui/inventory/characters/CharacterGrowth.h"
#include "ui/inventory/equipment/MergeSlots.h"
#include "ui/inventory/equipment/Smithy.h"
#include "ui/lobby/progression/attendance/Attendance.h"

using namespace Define;

namespace {

constexpr int STAGES_PER_DAY = 5;
constexpr int OFFLINE_REWARDS_PER_NIGHT = 3; // Of five hours each.
constexpr int DIA_PER_GOLD_KEY = 250;
// A won stage brings at least about so many.
constexpr int MONSTERS_PER_WIN = 2000;
constexpr int ELITES_PER_WIN = 3;

// Counts are changed in place, since the game's own operations would save thousands of times.
void Add(int id, int count) {
    // Experience has its own path because it can raise the level, which TakeLevelUpReward then
    // pays for. The materials in the second branch go through the game's exchange, and any other
    // id is a plain count.
    GameManager& game = Managers::Game();
    if (id == ID_EXP)
        game.AddUserTotalExp(count);
    else if (id == ID_GOLD || id == ID_DIA || id == ID_STAMINA || id == ID_RANDOM_BOX)
        game.ExchangeMaterial(Managers::Data().MaterialDic.At(id), count);
    else
        game.ItemDictionary[id] += count;
}

// Either the whole price is taken or nothing. A price of 0 goes through as well, which offers that
// cost gold alone rely on.
bool TryPay(int id, int count) {
    if (Managers::Game().ItemCount(id) < count)
        return false;
    Add(id, -count);
    return true;
}

void WinStage(const Data::StageData& stage) {
    Add(ID_GOLD, stage.ClearReward_Gold);
    Add(ID_RANDOM_SCROLL, stage.StageIndex);
    Add(CharacterGrowth::ID_SOUL, 1);
    Add(stage.FirstWaveClearRewardItemId, stage.FirstWaveClearRewardItemValue);
    Add(stage.SecondWaveClearRewardItemId, stage.SecondWaveClearRewardItemValue);
    Add(stage.ThirdWaveClearRewardItemId, stage.ThirdWaveClearRewardItemValue);
    // The comparison adds 1 on every stage that is a multiple of GAME_REWARD_COUNT, and 0 on the
    // others.
    Add(ID_SILVER_KEY, stage.StageIndex % GAME_REWARD_COUNT == 0);
    // A win pays the experience of the stage that it opens.
    Add(ID_EXP, Managers::Data().StageDic.At(stage.StageIndex + 1).ClearReward_Exp);
}

void Attend(int day) {
    // The board is gone through once; later days bring nothing.
    if (day <= Attendance::BOARD_DAYS) {
        const Data::CheckOutData& gift = Managers::Data().CheckOutDataDic.At(day);
        Add(gift.RewardItemId, gift.MissionTarRewardItemValuegetValue);
    }
}

void Sleep(int clearedStage) {
    // The reward for one stretch is worked out once, from the row of the last stage cleared, and
    // multiplied below.
    const IdleReward reward = TimeManager::FastReward(Managers::Data().OfflineRewardDataDic.At(clearedStage));
    Add(ID_GOLD, OFFLINE_REWARDS_PER_NIGHT * reward.Gold);
    Add(ID_EXP, OFFLINE_REWARDS_PER_NIGHT * reward.Exp);
    Add(ID_RANDOM_SCROLL, OFFLINE_REWARDS_PER_NIGHT * reward.Scrolls);
    Add(ID_RANDOM_BOX, OFFLINE_REWARDS_PER_NIGHT * reward.Boxes);
    // Day 1 is attended in GrowTo, so the night after stage 5 leads to day 2 and the one after
    // stage 10 to day 3.
    Attend(1 + clearedStage / STAGES_PER_DAY);
}

// The lobby pays for every level reached, one after the other, and a level's experience may reach another.
void TakeLevelUpReward() {
    GameManager& game = Managers::Game();
    // The flag is cleared as it is read; left set, it would keep the loop going forever. A reward
    // that holds experience can set it again, which brings another round.
    while (std::exchange(game.IsLevelup, false) || game.HasLevelToAnnounce()) {
        const Data::LevelData& row = Managers::Data().LevelDataDic.At(game.TakeLevelToAnnounce());
        // Items and counts are paired by position, so the list of counts must be at least as long.
        for (size_t i = 0; i < row.LevelUpRewarditem.size(); ++i)
            Add(row.LevelUpRewarditem[i], row.LevelUpRewardCount.at(i));
    }
}

// Nothing is marked as claimed here, so a second call would pay everything again.
void ClaimPassAndAchievements(int wins) {
    for (const auto& [level, row] : Managers::Data().AccountPassDataDic)
        if (level <= Managers::Game().UserLevel)
            Add(row.FreeRewardItemId, row.FreeRewardItemValue);

    // Kills are estimated from the wins: 9 wins stand for 27 elites and 18000 monsters.
    // Achievements with other targets pay nothing.
    const std::pair<MissionTarget, int> counters[] = {{MissionTarget::StageClear, wins},
                                                      {MissionTarget::BossKill, wins},
                                                      {MissionTarget::EliteMonsterKill, wins * ELITES_PER_WIN},
                                                      {MissionTarget::MonsterKill, wins * MONSTERS_PER_WIN}};
    // Every step up to the count pays, not just the highest one reached.
    for (const auto& [target, count] : counters)
        for (const Data::AchievementData& step : Managers::Game().Achievements)
            if (step.MissionTarget == target && step.MissionTargetValue <= count)
                Add(ID_DIA, step.RewardValue);
}

void OpenChests() {
    GameManager& game = Managers::Game();
    // 1100 dia buy 4 keys and leave 100. The keys are counted before the dia are reduced to the
    // remainder, and must be there before the advanced chests are opened.
    Add(ID_GOLD_KEY, game.Dia() / DIA_PER_GOLD_KEY);
    game.SetDia(game.Dia() % DIA_PER_GOLD_KEY);
    // The exchange empties the count and hands it over, so all the keys are used in one go.
    game.DoGacha(GachaType::CommonGacha, std::exchange(game.ItemDictionary[ID_SILVER_KEY], 0));
    game.DoGacha(GachaType::AdvancedGacha, std::exchange(game.ItemDictionary[ID_GOLD_KEY], 0));
}

std::vector<EquipmentPtr> BestFirst(EquipmentType slot) {
    std::vector<EquipmentPtr> items = Managers::Game().OwnedEquipments;
    std::erase_if(items, [slot](const EquipmentPtr& item) { return item->EquipmentData->EquipmentType != slot; });
    // Being stable, the sort leaves items of equal grade in the order in which they are owned.
    std::stable_sort(items.begin(), items.end(), [](const EquipmentPtr& a, const EquipmentPtr& b) {
        return a->EquipmentData->EquipmentGrade > b->EquipmentData->EquipmentGrade;
    });
    return items;
}

// From Epic on only the best item grows, and the others are its ingredients. Says whether there was a merge to make.
bool MergeOnce(EquipmentType slot) {
    const std::vector<EquipmentPtr> items = BestFirst(slot);
    // The list is out of date after a merge, so the function returns at once and the caller asks
    // again.
    for (const EquipmentPtr& base : items) {
        if (base != items.front() && base->EquipmentData->EquipmentGrade >= EquipmentGrade::Epic)
            continue;
        MergeSlots merge;
        // The base is offered first, and then every item of the slot, itself included; MergeSlots
        // settles which of them are taken.
        merge.Offer(base);
        for (const EquipmentPtr& item : items)
            merge.Offer(item);
        if (merge.IsComplete()) {
            Managers::Game().MergeEquipment(base, merge.Costs[0], merge.Costs[1], true);
            return true;
        }
    }
    return false;
}

void MergeAndWear() {
    GameManager& game = Managers::Game();
    // This is a copy, because taking off and putting on change the game's own map during the loop.
    // Slots that are empty at the start are not visited.
    const auto starters = game.EquippedEquipments;
    for (const auto& [slot, worn] : starters) {
        game.UnEquipItem(worn);
        while (MergeOnce(slot)) {
        }
        // At least one item of the slot must be owned by now, since an empty list has no front.
        game.EquipItem(slot, BestFirst(slot).front());
    }
}

struct Purchase {
    int Gold;
    int MaterialId;
    int Materials;
    std::function<void()> Apply;
};

// Lists what could be bought next, without regard to whether it can be paid for. The effects act
// on the warden, the items and the steps themselves, and prices change with every purchase, so the
// list is made anew each time.
std::vector<Purchase> PurchasesOnOffer(Character& warden) {
    GameManager& game = Managers::Game();
    std::vector<Purchase> offers;
    for (const auto& [slot, item] : game.EquippedEquipments)
        if (const auto* cost = Smithy::NextLevelCost(*item))
            offers.push_back({cost->UpgradeCost, item->EquipmentData->LevelupMaterialID, cost->UpgradeRequiredItems,
                              [item = item] { item->LevelUp(); }});
    // The warden can't outgrow the account: at the user's level this offer disappears.
    if (const auto cost = CharacterGrowth::CostOfNextLevel(warden); warden.Level < game.UserLevel)
        offers.push_back({cost.Gold, CharacterGrowth::ID_SOUL, cost.Souls, [&] { ++warden.Level; }});
    if (warden.Star < CharacterGrowth::MAX_STAR)
        offers.push_back(
            {0, warden.Data.EvolutionItem, CharacterGrowth::CostOfNextStar(warden), [&] { ++warden.Star; }});
    for (auto& step : Managers::UserUpgrade().GetUserUpgradeAll())
        if (step.IsUpgrade && step.UserUpgradeTagetLevel <= game.UserLevel)
            offers.push_back({step.UserUpgrade_Gold, CharacterGrowth::ID_SOUL, 0, [&] { step.IsUpgraded = true; }});
    for (auto& step : Managers::UserUpgrade().GetUserDNAUpgradeAll())
        if (step.IsUpgrade && step.UserDNAUpgradeTagetLevel <= game.UserLevel)
            offers.push_back({0, step.UserDNAUpgradeItem, step.UserDNAUpgradeCounter, [&] { step.IsUpgraded = true; }});
    return offers;
}

bool BuyCheapest() {
    GameManager& game = Managers::Game();
    std::vector<Purchase> offers = PurchasesOnOffer(*game.CurrentCharacter());
    // Offers that cost no gold, such as stars, come first, and among equal prices the order of the
    // list decides.
    std::stable_sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) { return a.Gold < b.Gold; });
    // Gold is checked before TryPay, because TryPay already takes the materials: the other way
    // round, they would be lost whenever the gold fell short. An offer that can't be paid for is
    // passed over for the next one.
    for (const Purchase& offer : offers)
        if (offer.Gold <= game.Gold() && TryPay(offer.MaterialId, offer.Materials)) {
            game.AddGold(-offer.Gold);
            offer.Apply();
            return true;
        }
    return false;
}

} // namespace

// Spending it all at the end comes to the same as spending on the way, because a reset refunds an item's levels.
void EarnedAccount::GrowTo(int stage) {
    // The first stage is met with the account as it is, without even the first day's gift.
    if (stage == 1)
        return;
    Attend(1);
    // For stage 11 this wins stages 1 to 10, with nights after 5 and 10. The last win reads the
    // experience from the row of `stage` itself, so that row must exist.
    for (int cleared = 1; cleared < stage; ++cleared) {
        WinStage(Managers::Data().StageDic.At(cleared));
        TakeLevelUpReward();
        if (cleared % STAGES_PER_DAY == 0)
            Sleep(cleared);
    }
    ClaimPassAndAchievements(stage - 1);
    OpenChests();
    MergeAndWear();
    // Each pass makes one purchase, and the loop ends when no offer can be paid for.
    while (BuyCheapest()) {
    }
    Managers::UserUpgrade().ChecktoIsUpgrade();
}
