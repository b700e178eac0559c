#include "ui/inventory/shop/UI_ChargePopups.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "state/TimeManager.h"
#include "ui/inventory/shop/Offer.h"

REGISTER_COMPONENT(UI_StaminaChargePopup);
REGISTER_COMPONENT(UI_DiaChargePopup);

namespace {

constexpr Offer STAMINA_FOR_DIA{
    .Goods = Define::ID_STAMINA, .Units = 15, .DiaPrice = 100, .Counter = &DailyCounters::RemainsStaminaByDia};
constexpr Offer STAMINA_FOR_AD{
    .Goods = Define::ID_STAMINA, .Units = 5, .NeedsAd = true, .Counter = &DailyCounters::StaminaCountAds};
constexpr Offer DIA_FOR_AD{
    .Goods = Define::ID_DIA, .Units = 200, .NeedsAd = true, .Counter = &DailyCounters::DiaCountAds};

} // namespace

bool UI_ChargePopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindEvent(Objects::BackgroundButton, &UI_Popup::ClosePopupUI, Press::Still);
    return true;
}

void UI_ChargePopup::OnShow() {
    PopupOpenAnimation(GetObject(Objects::ContentObject));
    Refresh();
}

void UI_ChargePopup::BindOffer(std::string_view button, const Offer& offer) {
    Node& node = GetNode().Require(button);
    node.Parent()->Require<Label>("AmountText").SetText(fmt::format("+{}", offer.Amount()));
    if (!offer.NeedsAd)
        node.Require<Label>("PriceText").SetText(std::to_string(offer.DiaPrice));
    ClickEvent(node, Press::Shrinks).Subscribe(this, [this, &offer] {
        Managers::Sound().PlayButtonClick();
        offer.Take(*this, [this] { Refresh(); });
    });
}

void UI_ChargePopup::ShowOffer(std::string_view button, std::string_view remainingLabel, const Offer& offer) {
    const char* ready = offer.NeedsAd ? "Button_Blue" : "Button_Gold";
    GetNode().Require<Image>(button).SetSprite(offer.IsAvailable() ? ready : "Button_Grey");
    ShowUsesLeft(remainingLabel, offer);
}

void UI_ChargePopup::ShowUsesLeft(std::string_view label, const Offer& offer) {
    const std::string caption = Managers::GetText(fmt::format("{}_{}", GetNode().Name(), label));
    GetNode().Require<Label>(label).SetText(fmt::format("{} : {}", caption, offer.UsesLeft()));
}

bool UI_StaminaChargePopup::Init() {
    if (!UI_ChargePopup::Init())
        return false;
    BindOffer("BuyDiaButton", STAMINA_FOR_DIA);
    BindOffer("BuyADButton", STAMINA_FOR_AD);
    return true;
}

void UI_StaminaChargePopup::OnShow() {
    UI_ChargePopup::OnShow();
    StartRoutine(CoTimeCheck());
}

void UI_StaminaChargePopup::Refresh() {
    ShowOffer("BuyDiaButton", "DiaRemainingValueText", STAMINA_FOR_DIA);
    ShowOffer("BuyADButton", "ADRemainingValueText", STAMINA_FOR_AD);
}

Routine UI_StaminaChargePopup::CoTimeCheck() {
    Label& countdown = GetNode().Require<Label>("ChargeInfoValueText");
    while (true) {
        const int seconds = std::max(0, static_cast<int>(Managers::Time().StaminaTime()));
        countdown.SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
        co_await Wait::Seconds(1);
    }
}

bool UI_DiaChargePopup::Init() {
    if (!UI_ChargePopup::Init())
        return false;
    BindOffer("BuyADButton", DIA_FOR_AD);
    return true;
}

void UI_DiaChargePopup::Refresh() {
    ShowUsesLeft("UI_DiaChargePopupTitleText", DIA_FOR_AD);
    ShowOffer("BuyADButton", "ADRemainingValueText", DIA_FOR_AD);
}
