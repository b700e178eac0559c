/*
 * Shows one main challenge with its picture, rewards and rules, and starts its battle. SetInfo
 * must follow the opening, because the start button and ShowRules both read the challenge that it
 * stores. Only a pointer is kept, so the challenge has to outlive the popup.
 */
#include "ui/lobby/stages/UI_StageChallengeMainInfoPopup.h"

#include "data/StageData.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "ui/lobby/stages/Challenges.h"

REGISTER_COMPONENT(UI_StageChallengeMainInfoPopup);

bool UI_StageChallengeMainInfoPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindObject<Rules>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindImage<Images>();
    BindEvent(Buttons::BackgroundButton, &UI_StageChallengeMainInfoPopup::OnClickBakcgroundCloseButton, Press::Still);
    // The pointer is read at the tap, not here: it is still null while Init runs.
    BindEvent(Buttons::StageCahallengeMainStartButton, [this] { Challenges::Start(*_stageChallengeMainData); });
    return true;
}

void UI_StageChallengeMainInfoPopup::SetInfo(const Data::StageChallengeMainData& challenge) {
    _stageChallengeMainData = &challenge;
    GetText(Texts::UI_StageChallengeTitleText).SetTextId(challenge.StageName);
    GetImage(Images::StageImage).SetSprite(challenge.StageImage);
    GetObject(Objects::StageChallengeRewardContentClearObject).SetActive(Challenges::IsCleared(challenge.StageIndex));
    Challenges::ShowRewards(GetObject(Objects::StageChallengeRewardContentObject), challenge);
    ShowRules();
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

// The more a challenge pays, the more there is to say of it.
void UI_StageChallengeMainInfoPopup::ShowRules() {
    const bool paysItem = _stageChallengeMainData->StageClearRewardItemId > 0;
    const bool paysDia = _stageChallengeMainData->ClearReward_Dia > 0;
    // Item and dia together show all five lines, an item alone the first three, dia alone the
    // first, and neither none.
    const int shown = paysItem && paysDia ? 5 : paysItem ? 3 : paysDia ? 1 : 0;
    // Rules count from 0, so with 3 to show, members 0 to 2 are on and 3 and 4 are off.
    for (Rules rule : EnumValues<Rules>())
        GetObject(rule).SetActive(static_cast<int>(rule) < shown);
}

void UI_StageChallengeMainInfoPopup::OnClickBakcgroundCloseButton() {
    Managers::Sound().PlayButtonClick();
    ClosePopupUI();
}
