/*
 * Turns the terms of an offer into a payout. Take checks them, waits for an advertisement if one
 * is needed, and lets Settle charge and grant. Balances and daily counters live in the game state;
 * the offer itself holds terms only, and no method here changes it.
 */
#include "ui/inventory/shop/Offer.h"

#include "data/DataManager.h"
#include "state/AdsManager.h"
#include "state/GameManager.h"
#include "state/Saturate.h"
#include "state/SignedIn.h"
#include "ui/inventory/shop/UI_ShopPopup.h"
#include "ui/lobby/lobby/UI_LobbyScene.h"

namespace {

// Price and daily use come off before the goods are granted, so the save and the upload that
// follow hold the whole exchange.
void Settle(const Offer& offer) {
    GameManager& game = Managers::Game();
    game.AddDia(-int64_t{offer.DiaPrice});
    if (offer.Counter)
        --(game.*offer.Counter);

    if (offer.Goods == Offer::COMMON_DRAW)
        UI_ShopPopup::DoGacha(Define::GachaType::CommonGacha, offer.Units);
    else
        UI_LobbyScene::GrantRewards({{offer.Goods, offer.Amount()}});

    game.SaveGame();
    if (WebManager* web = WebIfSignedIn()) {
        web->UserBasicUpdateFromWebServer();
        if (offer.Counter)
            web->RefreshCountUpdateFromWebServerDB();
    }
}

} // namespace

int Offer::Amount() const {
    if (Goods != Define::ID_GOLD)
        return Units;
    // Without a row for the stage the amount is 0, and IsAvailable then refuses the offer. With a
    // row that pays 1000, 3 units give 3000.
    const auto* stage = Managers::Data().OfflineRewardDataDic.Find(Managers::Game().GetMaxStageClearIndex());
    return stage ? ToCount(int64_t{Units} * stage->Reward_Gold) : 0;
}

int Offer::UsesLeft() const {
    return Counter ? Managers::Game().*Counter : INT32_MAX;
}

bool Offer::IsAffordable() const {
    return Managers::Game().Dia() >= DiaPrice;
}

void Offer::Take(const Object& owner, std::function<void()> onTaken) const {
    // It checks for itself, because an advertisement may end on other terms than it began.
    const auto take = [offer = *this, owner = Handle<const Object>(&owner), onTaken = std::move(onTaken)] {
        if (!offer.IsAvailable())
            return;
        Settle(offer);
        if (owner)
            onTaken();
    };
    // The check before an advertisement spares the player from watching one for nothing; take
    // checks again when it ends.
    if (!NeedsAd)
        take();
    else if (IsAvailable() && !Managers::Ads().IsShowing())
        Managers::Ads().ShowRewardedAd(take);
}
