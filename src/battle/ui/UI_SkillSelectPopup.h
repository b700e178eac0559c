#pragma once

#include "engine/core/Task.h"
#include "framework/ui/UI_Popup.h"

// The choice that a new level brings: a hand of three cards, of which one is taken. A new hand costs one of the run's
// free refreshes, or an advertisement.
class UI_SkillSelectPopup : public UI_Popup {
public:
    bool Init() override;
    void OnShow() override;

private:
    NESTED_ENUM(Objects, ContentObject, SkillCardSelectListObject);
    NESTED_ENUM(Buttons, CardRefreshButton, ADRefreshButton);
    NESTED_ENUM(Texts, CardRefreshCountValueText, BeforeLevelValueText, AfterLevelValueText);

    void Refresh();
    void SetRecommendSkills();
    template <class Card, class Offer>
    void Deal(Offer offer);
    void OnClickCardRefreshButton();
    void OnClickADRefreshButton();
    Task<> OnAdWatched();
};
