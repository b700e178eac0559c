#pragma once

#include "framework/ui/UI_Base.h"

// The price of something in one material or currency: its icon and the amount, in red while the player is short of it.
// In a template it is the part <Cost name="..."/>.
class CostSlot : public UI_Base {
public:
    // How much the player has of any material, gold, diamonds and stamina included.
    static int Held(int materialId);

    bool Init() override;
    void Show(int materialId, int amount);

private:
    NESTED_ENUM(Texts, CostValueText, HeldValueText);
    NESTED_ENUM(Images, CostImage);
};
