#pragma once

#include "framework/ui/UI_Base.h"

class MonsterController;

// The picture, name and health of an elite or a boss on the display.
class UI_HealthBanner : public UI_Base {
public:
    bool Init() override;

    // Glides to the monster's health, or hides itself if the monster is dead.
    void Show(const MonsterController& monster);

private:
    NESTED_ENUM(Objects, HpSliderObject, NameValueText, PortraitImage);
};
