/*
 * Counts the main and super challenges that are won among those on offer, and opens a page for
 * each banner. Init only binds the widgets; the counting is done in SetInfo, which must be called
 * again for the bars to follow a change in the records. A newly cleared main stage can raise the
 * totals as well as the player's own wins.
 */
#include "ui/lobby/stages/UI_ChallengePopup.h"

#include "data/StageData.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "ui/lobby/stages/Challenges.h"

REGISTER_COMPONENT(UI_ChallengePopup);

bool UI_ChallengePopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindObject<Bars>();
    BindText<Texts>();
    constexpr std::pair<Buttons, std::string_view> SCREENS[] = {
        {Buttons::StageChallengeMainPopupButton, "UI_StageChallengeMainSelectPopup"},
        {Buttons::StageChallengeSuperPopupButton, "UI_StageChallengeSuperSelectPopup"},
        {Buttons::StageChallengeTopPopupButton, "UI_StageChallengeTopSelectPopup"},
    };
    for (const auto& [button, key] : SCREENS) {
        // The handler outlives the loop, so it keeps its own copy of the key. The literal behind
        // the view lasts as long as the program.
        BindEvent(button, [key = key] {
            Managers::UI().ShowPopupUI<UI_Popup>(key);
            Managers::Sound().PlayButtonClick();
        });
    }
    return true;
}

void UI_ChallengePopup::SetInfo() {
    PopupOpenAnimation(GetObject(Objects::ContentObject));
    int won = 0;
    int offered = 0;
    for (const Data::StageData* stage : Challenges::MainOffers()) {
        for (int challenge : stage->StageChallengeMain) {
            // A cleared challenge adds 1 and any other 0. Two stages with three challenges each,
            // four of them cleared, show "4 / 6".
            won += Challenges::IsCleared(challenge);
            ++offered;
        }
    }
    ShowProgress(Bars::StageChallengeMainProgressBar, Texts::StageChallengeMainProgressText, won, offered);

    const auto supers = Challenges::SuperOffers();
    won = 0;
    // A stage has one super challenge at most, so the number of stages is also the number offered.
    for (const Data::StageData* stage : supers)
        won += Challenges::IsSuperCleared(stage->StageChallengeSuper);
    ShowProgress(Bars::StageChallengeSuperProgressBar, Texts::StageChallengeSuperProgressText, won,
                 static_cast<int>(supers.size()));
}

void UI_ChallengePopup::ShowProgress(Bars bar, Texts text, int won, int offered) {
    GetObject(bar).SetActive(offered > 0);
    Slider& slider = Get<Slider>(bar);
    // The maximum stays at 1 or more even if nothing is offered; the bar is hidden then.
    slider.SetMaxValue(static_cast<float>(std::max(offered, 1)));
    slider.SetValue(static_cast<float>(won));
    GetText(text).SetText(fmt::format("{} / {}", won, offered));
}
