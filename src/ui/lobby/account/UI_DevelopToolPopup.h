#pragma once

#include "framework/ui/UI_Popup.h"

// A developer's panel that collects a joystick type and a creature to play as. The game itself never opens it.
class UI_DevelopToolPopup : public UI_Popup {
public:
    // Whether the joystick is fixed, and the index of the creature. Raised as the panel closes.
    Event<bool, int> OnSettingChanged;

    bool Init() override;

private:
    NESTED_ENUM(Buttons, OpenButton);
    NESTED_ENUM(Creatures, PlayerCharacterToggle, MonsterACharacterToggle, MonsterBCharacterToggle,
                BossCharacterToggle);
    NESTED_ENUM(Joysticks, FixedTypeToggle, FlexibleTypeToggle);

    void OnClickButton();

    int _polymophIdx = 0;
    bool _isFixedJoystick = true;
};
