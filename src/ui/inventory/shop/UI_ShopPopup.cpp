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

// Each is the node "<Name>Button". Those with a daily limit also have a "<Name>SoldOutObject".
constexpr std::pair<std::string_view, Offer> CARDS[] = {
    {"FreeDia", {.Goods = ID_DIA, .Units = 50, .Counter = &DailyCounters::FreeDiaCount}},
    {"AdKey", {.Goods = ID_BRONZE_KEY, .NeedsAd = true, .Counter = &DailyCounters::BronzeKeyCountAds}},
    {"FreeGold", {.Goods = ID_GOLD, .NeedsAd = true, .Counter = &DailyCounters::GoldCountAds}},
    {"SilverKeyProduct", {.Goods = ID_SILVER_KEY, .DiaPrice = 150}},
    {"GoldKeyProduct", {.Goods = ID_GOLD_KEY, .DiaPrice = 300}},
    {"SilverKey10Product", {.Goods = ID_SILVER_KEY, .Units = 10, .DiaPrice = 1400}},
    {"GoldKey10Product", {.Goods = ID_GOLD_KEY, .Units = 10, .DiaPrice = 2500}},
    {"Resurrection10", {.Goods = ID_BRONZE_KEY, .Units = 10, .DiaPrice = 2000}},
    {"FirstGoldProduct", {.Goods = ID_GOLD, .Units = 3, .DiaPrice = 300}},
    {"SecondGoldProduct", {.Goods = ID_GOLD, .Units = 5, .DiaPrice = 500}},
};

struct Chest {
    GachaType Type;
    int KeyId;
    std::string_view TenButton;
    // Beside either chest, the advertisement pays a common draw.
    Offer AdDraw;

    std::string NodeName(std::string_view suffix) const { return fmt::format("{}{}", EnumName(Type), suffix); }
};

constexpr Chest CHESTS[] = {
    {GachaType::CommonGacha,
     ID_SILVER_KEY,
     "TenOpenButton",
     {.NeedsAd = true, .Counter = &DailyCounters::GachaCountAdsCommon}},
    {GachaType::AdvancedGacha,
     ID_GOLD_KEY,
     "OpenTenButton",
     {.NeedsAd = true, .Counter = &DailyCounters::GachaCountAdsAnvanced}},
};

constexpr int TEN = 10;

void ShowCost(Label& label, std::string text, bool isAffordable) {
    label.SetText(std::move(text));
    label.SetColor(isAffordable ? Colors::WHITE : Colors::RED);
}

} // namespace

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
    for (const auto& card : CARDS)
        BindClick(fmt::format("{}Button", card.first), [this, &card] { OnClickOffer(card.second); });
    for (const Chest& chest : CHESTS) {
        BindClick(chest.NodeName("OpenButton"), [this, &chest] { OnClickOpen(chest.Type, chest.KeyId, 1); });
        BindClick(chest.NodeName(chest.TenButton), [this, &chest] { OnClickOpen(chest.Type, chest.KeyId, TEN); });
        BindClick("AD" + chest.NodeName("OpenButton"), [this, &chest] { OnClickOffer(chest.AdDraw); });
        BindClick(chest.NodeName("ListButton"), [&chest] {
            if (auto* list = Managers::UI().ShowPopupUI<UI_GachaListPopup>())
                list->SetInfo(chest.Type);
        });
    }
    Managers::Game().OnResourcesChagned.Subscribe(this, &UI_ShopPopup::Refresh);
    return true;
}

void UI_ShopPopup::BindClick(std::string_view button, std::function<void()> action) {
    ClickEvent(GetNode().Require(button), Press::Shrinks).Subscribe(this, [action = std::move(action)] {
        Managers::Sound().PlayButtonClick();
        action();
    });
}

void UI_ShopPopup::OnShow() {
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

void UI_ShopPopup::Refresh() {
    Node& root = GetNode();
    for (const auto& [name, offer] : CARDS) {
        Node& card = root.Require(fmt::format("{}Button", name));
        card.Require<Label>("AmountText").SetText(fmt::format("x{}", offer.Amount()));
        if (offer.Counter)
            card.Require(fmt::format("{}SoldOutObject", name)).SetActive(offer.IsSoldOut());
        else
            ShowCost(card.Require<Label>("PriceText"), std::to_string(offer.DiaPrice), offer.IsAffordable());
    }
    for (const Chest& chest : CHESTS) {
        const int keys = Managers::Game().ItemCount(chest.KeyId);
        for (const auto& [label, count] : {std::pair("CostValueText", 1), {"TenCostValueText", TEN}})
            ShowCost(root.Require<Label>(chest.NodeName(label)), fmt::format("{}/{}", keys, count), keys >= count);
        root.Require("AD" + chest.NodeName("OpenButton")).SetActive(!chest.AdDraw.IsSoldOut());
    }
}

void UI_ShopPopup::OnClickOffer(const Offer& offer) {
    if (offer.IsAffordable())
        offer.Take(*this, [this] { Refresh(); });
    else
        Managers::UI().ShowToast("다이아가 부족합니다.");
}

void UI_ShopPopup::OnClickOpen(GachaType gachaType, int keyId, int count) {
    if (Managers::Game().ItemCount(keyId) < count) {
        Managers::UI().ShowToast("열쇠가 부족합니다.");
        return;
    }
    Managers::Game().RemovMaterialItem(keyId, count);
    DoGacha(gachaType, count);
    Refresh();
}
