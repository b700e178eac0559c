#pragma once

#include "framework/ui/UI_Popup.h"

// Sets the boss against the warden after the last wave, and ends by itself with its animation.
class UI_Boss_Maching_Popup : public UI_Popup {
public:
    bool Init() override;
    // Pictures the first of them.
    void Setup(const std::vector<int>& bossIds);
    void OnFrame() override;

private:
    NESTED_ENUM(Images, Boos_Image, Character_Image);
    NESTED_ENUM(Texts, BossNameText);
};
