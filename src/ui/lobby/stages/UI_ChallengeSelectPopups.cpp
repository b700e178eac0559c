/*
 * Fills the challenge pages' lists of stages and scrolls each to the first stage with something
 * left to win. The base class binds the back button, and the two pages with a list call FillList
 * from OnStart. The cell type supplies both the drawing and, through its static IsFinished, the
 * meaning of finished.
 */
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

bool UI_ChallengeSelectPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindButton<Buttons>();
    BindEvent(Buttons::BackButton, &UI_Popup::ClosePopupUI);
    return true;
}

// Only the pages with a list bind it: the page of the challenge to come has none.
template <class Cell>
void UI_ChallengeSelectPopup::FillList(const std::vector<const Data::StageData*>& stages) {
    BindObject<Objects>();
    GetObject(Objects::EmptyObject).SetActive(stages.empty());
    // Holds its own copy of the list, because the grid may call it after this method has returned.
    const auto fill = [stages](Node& cell, int index) { cell.Get<Cell>()->SetInfo(*stages[index]); };
    Get<VirtualGrid>(Objects::StageScrollContentObject).SetItems(static_cast<int>(stages.size()), fill);
    // A single stage needs no scrolling, and would make the divisor below zero.
    if (stages.size() < 2)
        return;

    // The last stage is left out of the search, so it is the result when all before it are
    // finished. The third of five stages gives 2 / 4, or halfway down.
    const auto next = std::find_if(stages.begin(), stages.end() - 1,
                                   [](const Data::StageData* stage) { return !Cell::IsFinished(*stage); });
    RectTransform::Of(GetNode()).RebuildLayout();
    Get<ScrollView>(Objects::StageScrollView)
        .SetProgress(static_cast<float>(next - stages.begin()) / static_cast<float>(stages.size() - 1));
}

void UI_StageChallengeMainSelectPopup::OnStart() {
    FillList<UI_StageChallengeMainItem>(Challenges::MainOffers());
}

void UI_StageChallengeSuperSelectPopup::OnStart() {
    FillList<UI_StageChallengeSuperItem>(Challenges::SuperOffers());
}
