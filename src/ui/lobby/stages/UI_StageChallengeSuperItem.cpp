/*
 * Shows a stage's super challenge and starts it on a press. Init binds the widgets, then SetInfo
 * looks up the challenge and fills them. The start button dereferences _challenge, so SetInfo must
 * come before the first press.
 */
#include "ui/lobby/stages/UI_StageChallengeSuperItem.h"

#include "data/DataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "ui/lobby/stages/Challenges.h"

REGISTER_COMPONENT(UI_StageChallengeSuperItem);

bool UI_StageChallengeSuperItem::IsFinished(const Data::StageData& stage) {
    return Challenges::IsSuperCleared(stage.StageChallengeSuper);
}

bool UI_StageChallengeSuperItem::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindImage<Images>();
    // Reads _challenge at the press, not here, so a later SetInfo also changes what the button
    // starts.
    BindEvent(Buttons::StageChallengeSuperStageStartButton, [this] { Challenges::Start(*_challenge); });
    return true;
}

void UI_StageChallengeSuperItem::SetInfo(const Data::StageData& stage) {
    _challenge = &Managers::Data().StageChallengeSuperDic.At(stage.StageChallengeSuper);
    GetObject(Objects::StageChallengeSuperClearObject).SetActive(IsFinished(stage));
    GetText(Texts::StageChallengeSuperTitleText).SetTextId(_challenge->StageName);
    // The contents join two looked-up texts, the challenge's name and a fixed one, so they need
    // SetText; the title takes a text id.
    GetText(Texts::StageChallengeSuperContentstText)
        .SetText(Managers::GetText(_challenge->StageName) +
                 Managers::GetText("UI_StageChallengeSuperItem_StageChallengeSuperContentstText"));
    GetImage(Images::StageChallengeSuperStageImage).SetSprite(_challenge->StageImage);
    Challenges::ShowRewards(GetObject(Objects::RewardContentObject), *_challenge);
}
