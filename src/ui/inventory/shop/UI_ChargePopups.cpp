/*
 * Runs the top-up popups over a few fixed offers. Init ties each button to its offer once; OnShow
 * and each completed Take then call the subclass's Refresh, which redraws the buttons and the uses
 * left from the game state. The offers are constants of this file, so click handlers can hold
 * references to them for as long as the program runs.
 */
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

// Amount and price are written only here, at binding, which suits stamina and diamonds because
// their amount is simply Units. A gold offer's amount follows the highest cleared stage and would
// need rewriting in Refresh.
void UI_ChargePopup::BindOffer(Node& button, Label& amount, Label* price, const Offer& offer) {
    amount.SetText(fmt::format("+{}", offer.Amount()));
    if (price)
        price->SetText(std::to_string(offer.DiaPrice));
    ClickEvent(button, Press::Shrinks).Subscribe(this, [this, &offer] {
        Managers::Sound().PlayButtonClick();
        // With an advertisement this ends long after the click, and Refresh runs only if the popup
        // still exists by then.
        offer.Take(*this, [this] { Refresh(); });
    });
}

void UI_ChargePopup::ShowOffer(Image& button, Label& remaining, std::string_view remainingName, const Offer& offer) {
    const char* ready = offer.NeedsAd ? "Button_Blue" : "Button_Gold";
    // Grey stands for no uses left, too few diamonds or nothing to grant. Only the sprite changes:
    // a click still reaches Take, which then does nothing.
    button.SetSprite(offer.IsAvailable() ? ready : "Button_Grey");
    ShowUsesLeft(remaining, remainingName, offer);
}

void UI_ChargePopup::ShowUsesLeft(Label& label, std::string_view labelName, const Offer& offer) {
    // The text key is built from the node's name and the enum value's name, so renaming either one
    // also needs a new key in the text data.
    const std::string caption = Managers::GetText(fmt::format("{}_{}", GetNode().Name(), labelName));
    label.SetText(fmt::format("{} : {}", caption, offer.UsesLeft()));
}

bool UI_StaminaChargePopup::Init() {
    if (!UI_ChargePopup::Init())
        return false;
    BindButton<Buttons>();
    BindText<Texts>();
    BindOffer(GetObject(Buttons::BuyDiaButton), GetText(Texts::DiaAmountText), &GetText(Texts::PriceText),
              STAMINA_FOR_DIA);
    BindOffer(GetObject(Buttons::BuyADButton), GetText(Texts::ADAmountText), nullptr, STAMINA_FOR_AD);
    return true;
}

void UI_StaminaChargePopup::OnShow() {
    UI_ChargePopup::OnShow();
    StartRoutine(CoTimeCheck());
}

void UI_StaminaChargePopup::Refresh() {
    using enum Texts;
    ShowOffer(GetImage(Buttons::BuyDiaButton), GetText(DiaRemainingValueText), EnumName(DiaRemainingValueText),
              STAMINA_FOR_DIA);
    ShowOffer(GetImage(Buttons::BuyADButton), GetText(ADRemainingValueText), EnumName(ADRemainingValueText),
              STAMINA_FOR_AD);
}

// Has no end of its own and rewrites just the countdown label, about once a second; the offers are
// left to Refresh.
Routine UI_StaminaChargePopup::CoTimeCheck() {
    Label& countdown = GetText(Texts::ChargeInfoValueText);
    while (true) {
        // A time below zero shows as 00:00:00. For 3725 seconds the parts are 3725 / 3600 = 1, 62
        // % 60 = 2 and 3725 % 60 = 5, shown as 01:02:05.
        const int seconds = std::max(0, static_cast<int>(Managers::Time().StaminaTime()));
        countdown.SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
        co_await Wait::Seconds(1);
    }
}

bool UI_DiaChargePopup::Init() {
    if (!UI_ChargePopup::Init())
        return false;
    BindButton<Buttons>();
    BindText<Texts>();
    BindOffer(GetObject(Buttons::BuyADButton), GetText(Texts::ADAmountText), nullptr, DIA_FOR_AD);
    return true;
}

void UI_DiaChargePopup::Refresh() {
    using enum Texts;
    // The title and the label at the button both show the same counter, so they have to be redrawn
    // together.
    ShowUsesLeft(GetText(UI_DiaChargePopupTitleText), EnumName(UI_DiaChargePopupTitleText), DIA_FOR_AD);
    ShowOffer(GetImage(Buttons::BuyADButton), GetText(ADRemainingValueText), EnumName(ADRemainingValueText),
              DIA_FOR_AD);
}
