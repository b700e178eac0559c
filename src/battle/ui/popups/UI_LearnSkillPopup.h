#pragma once

#include "framework/ui/UI_Popup.h"

class SkillBase;

// An elite's box is a true chest, which is to be opened, or a mimic, which is to be attacked. The right choice raises
// a learned skill and the wrong one costs health. A skip during the animation goes straight to the outcome.
class UI_LearnSkillPopup : public UI_Popup {
public:
    bool Init() override;
    // Draws the kind of box.
    void SetInfo();

private:
    NESTED_ENUM(Objects, ContentObject, OpenContentObject, GatchaBoxOpenAni, GatchaBoxActtackAni, ChoiceContentObject,
                ParticleObject);
    NESTED_ENUM(Buttons, BackgroundButton, SkipButton, ActtackButton, OpenButton);
    NESTED_ENUM(Texts, BackgroundText, LearnSkillCommentText, LearnSkillComment2Text, LearnSkillComment3Text,
                SkillDescriptionText, CardNameText);
    NESTED_ENUM(Images, SkillImage, StarOn_0, StarOn_1, StarOn_2, StarOn_3, StarOn_4, StarOn_5, GatchaBox,
                GatchaBoxOpenBG);

    enum class Phase { Choosing, Animating, Revealed };

    void Choose(bool attacks);
    void Reveal();
    void LearnSkillLevelUp(SkillBase& skill);
    void ShowComments(std::string_view textId);
    void OnClickSkipButton();
    void OnClickBackgroundButton();

    Phase _phase = Phase::Choosing;
    bool _isMimic = false;
    bool _choseRight = false;
};
