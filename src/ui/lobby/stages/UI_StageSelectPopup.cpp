/*
 * Makes a page for each main stage and keeps the stage on view in _stageData. SetInfo fills _pages
 * in the order of the page nodes, so a page number from the PageView serves as an index into it. A
 * page change runs through OnChangeStage to StageInfoRefresh, which rebuilds the monster cells
 * and, by UIRefresh, sets the arrows and the choose button. Choosing writes CurrentStage and then
 * closes the same way as the back button.
 */
#include "ui/lobby/stages/UI_StageSelectPopup.h"

#include "data/DataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/PageView.h"
#include "framework/Extension.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "state/GameManager.h"
#include "state/SignedIn.h"
#include "ui/lobby/stages/UI_MonsterInfoItem.h"
#include "ui/lobby/stages/UI_StageInfoItem.h"

REGISTER_COMPONENT(UI_StageSelectPopup);

bool UI_StageSelectPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    _scrollsnap = &Get<PageView>(Objects::StageSelectScrollView);
    _scrollsnap->OnPageChanged.Subscribe(this, &UI_StageSelectPopup::OnChangeStage);
    BindEvent(Buttons::StageSelectButton, &UI_StageSelectPopup::OnClickStageSelectButton);
    BindEvent(Buttons::BackButton, &UI_StageSelectPopup::OnClickBackButton);
    BindEvent(Buttons::LArrowImage, [this] { _scrollsnap->PreviousPage(); });
    BindEvent(Buttons::RArrowImage, [this] { _scrollsnap->NextPage(); });
    return true;
}

void UI_StageSelectPopup::OnShow() {
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

void UI_StageSelectPopup::SetInfo(const Data::StageData& stageData) {
    Node& content = GetObject(Objects::StageScrollContentObject);
    Extension::DestroyChilds(content);
    // Emptied together with the nodes, since stale entries would shift the page numbers away from
    // their stages.
    _pages.clear();
    int firstPage = 0;
    for (const auto& [index, stage] : Managers::Data().StageDic) {
        if (stage.StageType != Define::StageType::Main)
            continue;
        // The size before the push is the index this stage will get: after two main stages it is
        // 2. With no match the popup opens on page 0.
        if (index == stageData.StageIndex)
            firstPage = static_cast<int>(_pages.size());
        _pages.push_back(&stage);
        if (auto* page = Managers::UI().MakeSubItem<UI_StageInfoItem>(content))
            page->SetInfo(stage);
    }
    _scrollsnap->GoToPage(firstPage, false);
    // Called directly so that the details are filled even if GoToPage raises no page change; if it
    // does, the repeat ends at the check for the same stage.
    OnChangeStage(firstPage);
}

void UI_StageSelectPopup::OnChangeStage(int index) {
    // Page 0 of an empty list stops here too, before _pages is read.
    if (index >= std::ssize(_pages) || _stageData == _pages[index])
        return;
    _stageData = _pages[index];
    StageInfoRefresh();
}

void UI_StageSelectPopup::StageInfoRefresh() {
    UIRefresh();
    Node& content = GetObject(Objects::AppearingMonsterContentObject);
    Extension::DestroyChilds(content);
    for (int monsterId : _stageData->AppearingMonsters)
        if (auto* cell = Managers::UI().MakeSubItem<UI_MonsterInfoItem>(content))
            cell->SetInfo(monsterId, _stageData->StageLevel, GetNode());
}

void UI_StageSelectPopup::UIRefresh() {
    // The arrows stop at the first and the fiftieth stage, whatever the table holds.
    constexpr int LAST_STAGE = 50;
    GetObject(Buttons::LArrowImage).SetActive(_stageData->StageIndex != 1);
    GetObject(Buttons::RArrowImage).SetActive(_stageData->StageIndex != LAST_STAGE);
    const bool canBeChosen = UI_StageInfoItem::CanBeChosen(_stageData->StageIndex);
    GetObject(Buttons::StageSelectButton).SetActive(canBeChosen);
    GetObject(Objects::LockedObject).SetActive(!canBeChosen);
}

void UI_StageSelectPopup::OnClickStageSelectButton() {
    Managers::Game().CurrentStage = *_stageData;
    // Else the next launch, which takes the stage from the server, would undo the choice.
    if (WebManager* web = WebIfSignedIn())
        web->CurrentStageUpdateFromWebServerDB();
    // Comes after the assignment, so a listener to OnPopupClosed already finds the new
    // CurrentStage.
    OnClickBackButton();
}

void UI_StageSelectPopup::OnClickBackButton() {
    OnPopupClosed.Raise();
    ClosePopupUI();
}
