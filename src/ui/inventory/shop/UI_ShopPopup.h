#pragma once

#include "data/Define.h"
#include "framework/ui/UI_Popup.h"

struct Offer;

// The lobby's shop tab: the two chests, the day's free offers, and keys and gold for diamonds.
class UI_ShopPopup : public UI_Popup {
public:
    // Draws, counts one opening for the missions and shows the results. The caller takes the price first.
    static void DoGacha(Define::GachaType gachaType, int count);

    bool Init() override;
    void OnShow() override;
    void Setup() { Refresh(); }
    void Refresh();

private:
    NESTED_ENUM(Objects, ContentObject);

    void BindClick(std::string_view button, std::function<void()> action);
    void OnClickOffer(const Offer& offer);
    void OnClickOpen(Define::GachaType gachaType, int keyId, int count);
};
