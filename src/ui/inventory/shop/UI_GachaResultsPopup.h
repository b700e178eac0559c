#pragma once

#include "framework/ui/UI_Popup.h"
#include "state/Equipment.h"

// The opening of a chest: it falls, rattles and bursts, lets out a light for each item in the colour of its grade, and
// then the items are dealt one by one. They are the player's already, so skipping or leaving loses nothing.
class UI_GachaResultsPopup : public UI_Popup {
public:
    bool Init() override;
    void SetInfo(std::vector<EquipmentPtr> items, Define::GachaType gachaType = Define::GachaType::CommonGacha);

private:
    NESTED_ENUM(Objects, OpenContentObject, ResultsContentObject, ResultsContentScrollObject, GatchaBoxAni, Particle,
                Orbs);
    NESTED_ENUM(Buttons, SkipButton, ConfirmButton);
    NESTED_ENUM(Images, ClosedChestImage, OpenChestImage, LightImage, ResultsLightImage);

    void PlayParticle();
    Routine CoReleaseOrbs();
    void OnClickSkipButton();
    Node* MakeCard(const EquipmentPtr& item);
    Routine CoDeal();

    std::vector<EquipmentPtr> _items;
};
