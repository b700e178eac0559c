#include "ui/lobby/stages/UI_ChallengeSelectPopups.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/VirtualGrid.h"
#include "ui/lobby/stages/Challenges.h"
#include "ui/lobby/stages/UI_StageChallengeMainItem.h"
#include "ui/lobby/stages/UI_StageChallengeSuperItem.h"

REGISTER_COMPONENT(UI_StageChallengeMainSelectPopup);
REGISTER_COMPONENT(UI_StageChallengeSuperSelectPopup);
REGISTER_COMPONENT(UI_StageChallengeTopSelectPopup);

namespace {

template <class Cell>
void FillList(Node& screen, const std::vector<const Data::StageData*>& stages) {
    screen.Require("EmptyObject").SetActive(stages.empty());
    const auto fill = [stages](Node& cell, int index) { cell.Get<Cell>()->SetInfo(*stages[index]); };
    screen.Require<VirtualGrid>("StageScrollContentObject").SetItems(static_cast<int>(stages.size()), fill);
    if (stages.size() < 2)
        return;

    const auto next = std::find_if(stages.begin(), stages.end() - 1,
                                   [](const Data::StageData* stage) { return !Cell::IsFinished(*stage); });
    RectTransform::Of(screen).RebuildLayout();
    screen.Require<ScrollView>("StageScrollView")
        .SetProgress(static_cast<float>(next - stages.begin()) / static_cast<float>(stages.size() - 1));
}

} // namespace

bool UI_ChallengeSelectPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindButton<Buttons>();
    BindEvent(Buttons::BackButton, &UI_Popup::ClosePopupUI);
    return true;
}

void UI_StageChallengeMainSelectPopup::OnStart() {
    FillList<UI_StageChallengeMainItem>(GetNode(), Challenges::MainOffers());
}

void UI_StageChallengeSuperSelectPopup::OnStart() {
    FillList<UI_StageChallengeSuperItem>(GetNode(), Challenges::SuperOffers());
}
