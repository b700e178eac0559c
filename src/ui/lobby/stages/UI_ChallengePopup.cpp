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
    constexpr std::pair<Buttons, std::string_view> SCREENS[] = {
        {Buttons::StageChallengeMainPopupButton, "UI_StageChallengeMainSelectPopup"},
        {Buttons::StageChallengeSuperPopupButton, "UI_StageChallengeSuperSelectPopup"},
        {Buttons::StageChallengeTopPopupButton, "UI_StageChallengeTopSelectPopup"},
    };
    for (const auto& [button, key] : SCREENS) {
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
            won += Challenges::IsCleared(challenge);
            ++offered;
        }
    }
    ShowProgress(Buttons::StageChallengeMainPopupButton, won, offered);

    const auto supers = Challenges::SuperOffers();
    won = 0;
    for (const Data::StageData* stage : supers)
        won += Challenges::IsSuperCleared(stage->StageChallengeSuper);
    ShowProgress(Buttons::StageChallengeSuperPopupButton, won, static_cast<int>(supers.size()));
}

void UI_ChallengePopup::ShowProgress(Buttons banner, int won, int offered) {
    Slider& bar = GetObject(banner).Require<Slider>("ProgressBar");
    bar.GetNode().SetActive(offered > 0);
    bar.SetMaxValue(static_cast<float>(std::max(offered, 1)));
    bar.SetValue(static_cast<float>(won));
    bar.GetNode().Require<Label>("ProgressText").SetText(fmt::format("{} / {}", won, offered));
}
