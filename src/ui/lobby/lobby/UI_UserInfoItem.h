#pragma once

#include "framework/ui/UI_Popup.h"

class Slider;

// The lobby's bar of level, stamina, diamonds and gold. It reads the game state at every step, so nobody has to
// refresh it, and it opens the level-up popup when it finds a level that has not been celebrated.
class UI_UserInfoItem : public UI_Base {
public:
    bool Init() override;
    void OnStart() override { Redraw(); }
    void OnPhysicsStep() override;

    // With false the first counter shows the wardens' souls in place of stamina.
    void StemanaSetting(bool showsStamina) { _showsStamina = showsStamina; }
    // Fills from the experience at which the account's level began to the one at which it ends, so that the bar
    // shows how far the level has come. Every bar of the account's experience shows it so.
    static void ShowExperience(Slider& bar);

private:
    NESTED_ENUM(Objects, UserExpSliderObject, StaminaButton, DiaButton);
    NESTED_ENUM(Texts, UserLevelText, StaminaValueText, DiaValueText, GoldValueText);
    NESTED_ENUM(Images, StaminaImage);

    void Redraw();
    void OnClickStaminaButton();
    void OnClickDiaButton();

    Handle<UI_Popup> _levelupPopup;
    bool _showsStamina = true;
};
