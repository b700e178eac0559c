#pragma once

#include "data/Define.h"
#include "framework/ui/UI_Popup.h"

struct Offer;
class UI_GachaListPopup;

// The lobby's shop tab: the two chests, the day's free offers, and keys and gold for diamonds.
class UI_ShopPopup : public UI_Popup {
public:
    // Draws, counts one opening for the missions and shows the results. The caller takes the price first.
    static void DoGacha(Define::GachaType gachaType, int count);

    bool Init() override;
    void OnShow() override;
    void Setup() { Refresh(); }
    void Refresh();
    // The chests' rate list, made at its first use and kept.
    UI_GachaListPopup* GachaListPopupUI();

private:
    NESTED_ENUM(Objects, ContentObject);
    // The cards, in the order of the shop's offers: first those with a daily limit, then those for diamonds.
    NESTED_ENUM(CardButtons, FreeDiaButton, AdKeyButton, FreeGoldButton, SilverKeyProductButton, GoldKeyProductButton,
                SilverKey10ProductButton, GoldKey10ProductButton, Resurrection10Button, FirstGoldProductButton,
                SecondGoldProductButton);
    NESTED_ENUM(CardAmounts, FreeDiaAmountText, AdKeyAmountText, FreeGoldAmountText, SilverKeyProductAmountText,
                GoldKeyProductAmountText, SilverKey10ProductAmountText, GoldKey10ProductAmountText,
                Resurrection10AmountText, FirstGoldProductAmountText, SecondGoldProductAmountText);
    NESTED_ENUM(CardSoldOuts, FreeDiaSoldOutObject, AdKeySoldOutObject, FreeGoldSoldOutObject);
    NESTED_ENUM(CardPrices, SilverKeyProductPriceText, GoldKeyProductPriceText, SilverKey10ProductPriceText,
                GoldKey10ProductPriceText, Resurrection10PriceText, FirstGoldProductPriceText,
                SecondGoldProductPriceText);
    // The chests, the common one first.
    NESTED_ENUM(ChestButtons, CommonGachaOpenButton, AdvancedGachaOpenButton);
    NESTED_ENUM(ChestTenButtons, CommonGachaTenOpenButton, AdvancedGachaOpenTenButton);
    NESTED_ENUM(ChestAdButtons, ADCommonGachaOpenButton, ADAdvancedGachaOpenButton);
    NESTED_ENUM(ChestListButtons, CommonGachaListButton, AdvancedGachaListButton);
    NESTED_ENUM(ChestCosts, CommonGachaCostValueText, AdvancedGachaCostValueText);
    NESTED_ENUM(ChestTenCosts, CommonGachaTenCostValueText, AdvancedGachaTenCostValueText);

    template <class E>
    void BindClick(E button, std::function<void()> action);
    void OnClickOffer(const Offer& offer);
    void OnClickOpen(Define::GachaType gachaType, int keyId, int count);

    Handle<UI_GachaListPopup> _gachaListPopupUI;
};
