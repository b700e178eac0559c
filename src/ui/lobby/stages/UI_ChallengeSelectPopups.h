#pragma once

#include "framework/ui/UI_Popup.h"

// The pages behind the challenge tab's three banners. Each fills itself when it is opened.

class UI_ChallengeSelectPopup : public UI_Popup {
public:
    bool Init() override;

private:
    NESTED_ENUM(Buttons, BackButton);
};

// A cell for each cleared main stage. It opens on the first with a challenge left to win.
class UI_StageChallengeMainSelectPopup : public UI_ChallengeSelectPopup {
public:
    void OnStart() override;
};

// A cell for each cleared main stage that has a super challenge. It opens on the first that is not won.
class UI_StageChallengeSuperSelectPopup : public UI_ChallengeSelectPopup {
public:
    void OnStart() override;
};

// Announces a challenge that cannot be played yet.
class UI_StageChallengeTopSelectPopup : public UI_ChallengeSelectPopup {};
