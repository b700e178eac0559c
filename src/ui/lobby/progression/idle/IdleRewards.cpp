/*
 * Decides when idle rewards can be had and carries out their claims. Every claim tests its own
 * condition first, which includes that a row of rates exists, then changes the local state and
 * settles it. Both fast rewards share one payment and differ only in their price and in the
 * counter they use up.
 */
#include "ui/lobby/progression/idle/IdleRewards.h"

#include "data/DataManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UI_MaterialItem.h"
#include "state/GameManager.h"
#include "state/SignedIn.h"
#include "state/TimeManager.h"
#include "ui/lobby/progression/common/Claim.h"

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::seconds SHORTEST_OFFLINE_TIME = 10min;

void PayFastReward(int& usesLeft) {
    --usesLeft;
    // Both callers have checked that the rates exist, so the pointer is not null here. The counter
    // is a reference into the game state, already lowered when the counts are sent.
    Managers::Time().GiveFastOfflineReward(*IdleRewards::Rates());
    if (WebManager* web = WebIfSignedIn())
        web->RefreshCountUpdateFromWebServerDB();
    Claim::Settle();
}

} // namespace

const Data::OfflineRewardData* IdleRewards::Rates() {
    return Managers::Data().OfflineRewardDataDic.Find(Managers::Game().GetMaxStageClearIndex());
}

std::chrono::seconds IdleRewards::TimeUntilOfflineReward() {
    // Four minutes after the last reward this gives six minutes; after twelve it gives zero
    // instead of a negative time.
    return std::max(SHORTEST_OFFLINE_TIME - Managers::Time().TimeSinceLastReward(), 0s);
}

bool IdleRewards::CanClaimOffline() {
    return Rates() && TimeUntilOfflineReward() == 0s;
}

bool IdleRewards::ShowsOfflineAmounts() {
    return Rates() && Managers::Time().TimeSinceLastReward() > SHORTEST_OFFLINE_TIME;
}

Task<bool> IdleRewards::ClaimOffline() {
    if (!CanClaimOffline())
        co_return false;
    // The upload is awaited only after settling, so the save does not wait for the server's
    // answer.
    auto upload = Managers::Time().GiveOfflineReward(*Rates());
    Claim::Settle();
    co_await upload;
    co_return true;
}

bool IdleRewards::CanClaimFastForStamina() {
    const GameManager& game = Managers::Game();
    return Rates() && game.FastRewardCountStamina > 0 && game.Stamina() >= FAST_REWARD_STAMINA;
}

bool IdleRewards::ClaimFastForStamina() {
    if (!CanClaimFastForStamina())
        return false;
    // The stamina is taken before the payment, whose settling then saves the price and the reward
    // together.
    Managers::Game().AddStamina(-FAST_REWARD_STAMINA);
    PayFastReward(Managers::Game().FastRewardCountStamina);
    return true;
}

bool IdleRewards::CanClaimFastForAd() {
    return Rates() && Managers::Game().FastRewardCountAds > 0;
}

bool IdleRewards::ClaimFastForAd() {
    if (!CanClaimFastForAd())
        return false;
    PayFastReward(Managers::Game().FastRewardCountAds);
    return true;
}

void IdleRewards::MakeCells(Node& parent, const IdleReward& reward) {
    const std::pair<const char*, int> cells[] = {{Define::GOLD_SPRITE_NAME, reward.Gold},
                                                 {Define::EXP_SPRITE_NAME, reward.Exp},
                                                 {Define::SCROLL_SPRITE_NAME, reward.Scrolls},
                                                 {Define::BOX_SPRITE_NAME, reward.Boxes}};
    for (const auto& [sprite, count] : cells)
        if (auto* cell = Managers::UI().MakeSubItem<UI_MaterialItem>(parent))
            cell->SetInfo(sprite, count);
}
