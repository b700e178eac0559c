#pragma once

#include "framework/ui/UI_Popup.h"

namespace Data {
struct StageData;
}

// The pages behind the challenge tab's three banners. Each fills itself when it is opened.

class UI_ChallengeSelectPopup : public UI_Popup {
public:
    bool Init() override;

protected:
    // One cell for each stage, scrolled to the first that is not finished.
    template <class Cell>
    void FillList(const std::vector<const Data::StageData*>& stages);

private:
    NESTED_ENUM(Buttons, BackButton);
    NESTED_ENUM(Objects, StageScrollView, StageScrollContentObject, EmptyObject);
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
