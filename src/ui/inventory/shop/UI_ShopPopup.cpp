/*
 * Sells the shop's goods and opens its chests. Cards and advertisement draws are Offers and go
 * through OnClickOffer to Offer::Take, while key-paid draws go through OnClickOpen; a draw of
 * either kind ends in DoGacha. Refresh rewrites all labels from the game state, after a purchase
 * and whenever resources change. The tables here are matched to the widgets by position alone, so
 * their order must follow the enums of the buttons and labels.
 */
#include "ui/inventory/shop/UI_ShopPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "state/GameManager.h"
#include "ui/inventory/shop/Offer.h"
#include "ui/inventory/shop/UI_GachaListPopup.h"
#include "ui/inventory/shop/UI_GachaResultsPopup.h"

REGISTER_COMPONENT(UI_ShopPopup);

using namespace Define;

namespace {

// In the order of the cards. The first ones have a daily limit, the others a price.
constexpr Offer CARDS[] = {
    {.Goods = ID_DIA, .Units = 50, .Counter = &DailyCounters::FreeDiaCount},
    {.Goods = ID_BRONZE_KEY, .NeedsAd = true, .Counter = &DailyCounters::BronzeKeyCountAds},
    {.Goods = ID_GOLD, .NeedsAd = true, .Counter = &DailyCounters::GoldCountAds},
    {.Goods = ID_SILVER_KEY, .DiaPrice = 150},
    {.Goods = ID_GOLD_KEY, .DiaPrice = 300},
    {.Goods = ID_SILVER_KEY, .Units = 10, .DiaPrice = 1400},
    {.Goods = ID_GOLD_KEY, .Units = 10, .DiaPrice = 2500},
    {.Goods = ID_BRONZE_KEY, .Units = 10, .DiaPrice = 2000},
    {.Goods = ID_GOLD, .Units = 3, .DiaPrice = 300},
    {.Goods = ID_GOLD, .Units = 5, .DiaPrice = 500},
};
// Splits CARDS in two: indexes 0 to 2 have a sold-out object, and from 3 on a card has a price
// label at i - 3. Index 4, the single gold key, thus uses price label 1. A limited card added to
// the front part has to raise this number.
constexpr int LIMITED_CARDS = 3;

// What one chest needs: the kind of draw, the key that pays for it, and the offer behind its
// advertisement button. AdDraw names no goods, so it keeps the default, COMMON_DRAW.
struct Chest {
    GachaType Type;
    int KeyId;
    // Beside either chest, the advertisement pays a common draw.
    Offer AdDraw;
};

// The common chest first.
constexpr Chest CHESTS[] = {
    {GachaType::CommonGacha, ID_SILVER_KEY, {.NeedsAd = true, .Counter = &DailyCounters::GachaCountAdsCommon}},
    {GachaType::AdvancedGacha, ID_GOLD_KEY, {.NeedsAd = true, .Counter = &DailyCounters::GachaCountAdsAnvanced}},
};

constexpr int TEN = 10;

void ShowCost(Label& label, std::string text, bool isAffordable) {
    label.SetText(std::move(text));
    label.SetColor(isAffordable ? Colors::WHITE : Colors::RED);
}

} // namespace

// Also called by Offer for a draw paid by an advertisement. The items are added and saved before
// the results popup is asked for, so if none can be shown, only the display is lost. Mission
// progress is reported once per opening, not once per item.
void UI_ShopPopup::DoGacha(GachaType gachaType, int count) {
    GameManager& game = Managers::Game();
    auto drawn = game.DoGacha(gachaType, count);
    game.AddMissionProgress(MissionTarget::GachaOpen);
    game.SaveGame();
    if (auto* results = Managers::UI().ShowPopupUI<UI_GachaResultsPopup>())
        results->SetInfo(std::move(drawn), gachaType);
}

bool UI_ShopPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<CardButtons>();
    BindText<CardAmounts>();
    BindObject<CardSoldOuts>();
    BindText<CardPrices>();
    BindButton<ChestButtons>();
    BindButton<ChestTenButtons>();
    BindButton<ChestAdButtons>();
    BindButton<ChestListButtons>();
    BindText<ChestCosts>();
    BindText<ChestTenCosts>();
    // The free dia gift is the one card without a click.
    BindEvent(CardButtons::FreeDiaButton, [this] { OnClickOffer(CARDS[0]); });
    // Starts at 1 because card 0 is bound above. The captured reference is to the element of the
    // static table, not to anything local, so it stays valid after Init.
    for (int i = 1; i < std::ssize(CARDS); ++i)
        BindClick(EnumAt(CardButtons::FreeDiaButton, i), [this, &card = CARDS[i]] { OnClickOffer(card); });
    // The index is raised only in the last binding of the body, so all four buttons of a chest use
    // the same one. A binding added after it would get the next chest's button.
    for (int i = 0; const Chest& chest : CHESTS) {
        BindClick(EnumAt(ChestButtons::CommonGachaOpenButton, i),
                  [this, &chest] { OnClickOpen(chest.Type, chest.KeyId, 1); });
        BindClick(EnumAt(ChestTenButtons::CommonGachaTenOpenButton, i),
                  [this, &chest] { OnClickOpen(chest.Type, chest.KeyId, TEN); });
        BindClick(EnumAt(ChestAdButtons::ADCommonGachaOpenButton, i), [this, &chest] { OnClickOffer(chest.AdDraw); });
        BindClick(EnumAt(ChestListButtons::CommonGachaListButton, i++), [this, &chest] {
            if (UI_GachaListPopup* list = GachaListPopupUI())
                list->SetInfo(chest.Type);
        });
    }
    // Covers changes made outside this window, such as a top-up bought in another popup.
    Managers::Game().OnResourcesChagned.Subscribe(this, &UI_ShopPopup::Refresh);
    return true;
}

// A template because each group of buttons has its own enum type. The sound comes before the
// action, so a refused click is heard as well.
template <class E>
void UI_ShopPopup::BindClick(E button, std::function<void()> action) {
    BindEvent(button, [action = std::move(action)] {
        Managers::Sound().PlayButtonClick();
        action();
    });
}

// Creates the list on first use and hands out the same one afterwards. The result can be null, so
// callers have to test it.
UI_GachaListPopup* UI_ShopPopup::GachaListPopupUI() {
    if (!_gachaListPopupUI)
        _gachaListPopupUI = Managers::UI().ShowPopupUI<UI_GachaListPopup>();
    return _gachaListPopupUI.Get();
}

void UI_ShopPopup::OnShow() {
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

void UI_ShopPopup::Refresh() {
    for (int i = 0; const Offer& offer : CARDS) {
        // Rewritten each time, since the amount on a gold card grows with the highest cleared
        // stage.
        GetText(EnumAt(CardAmounts::FreeDiaAmountText, i)).SetText(fmt::format("x{}", offer.Amount()));
        if (i < LIMITED_CARDS)
            GetObject(EnumAt(CardSoldOuts::FreeDiaSoldOutObject, i)).SetActive(offer.IsSoldOut());
        else
            ShowCost(GetText(EnumAt(CardPrices::SilverKeyProductPriceText, i - LIMITED_CARDS)),
                     std::to_string(offer.DiaPrice), offer.IsAffordable());
        ++i;
    }
    for (int i = 0; const Chest& chest : CHESTS) {
        const int keys = Managers::Game().ItemCount(chest.KeyId);
        ShowCost(GetText(EnumAt(ChestCosts::CommonGachaCostValueText, i)), fmt::format("{}/1", keys), keys >= 1);
        ShowCost(GetText(EnumAt(ChestTenCosts::CommonGachaTenCostValueText, i)), fmt::format("{}/{}", keys, TEN),
                 keys >= TEN);
        // A chest's advertisement button disappears once its daily uses are gone; the increment
        // here must stay in the loop's last statement.
        GetObject(EnumAt(ChestAdButtons::ADCommonGachaOpenButton, i++)).SetActive(!chest.AdDraw.IsSoldOut());
    }
}

// Only a lack of diamonds gets a message. A sold-out free or advertisement card passes this test,
// having a price of 0, and is then quietly refused by Take.
void UI_ShopPopup::OnClickOffer(const Offer& offer) {
    if (offer.IsAffordable())
        offer.Take(*this, [this] { Refresh(); });
    else
        Managers::UI().ShowToast("다이아가 부족합니다.");
}

void UI_ShopPopup::OnClickOpen(GachaType gachaType, int keyId, int count) {
    // Ten draws need all ten keys: with 9 the player gets the message and nothing is spent.
    if (Managers::Game().ItemCount(keyId) < count) {
        Managers::UI().ShowToast("열쇠가 부족합니다.");
        return;
    }
    // The keys go before the draw because DoGacha saves the game; taken afterwards, they would be
    // missing from that save.
    Managers::Game().RemovMaterialItem(keyId, count);
    DoGacha(gachaType, count);
    Refresh();
}
