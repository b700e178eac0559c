#pragma once

#include "framework/ui/UI_Popup.h"

class PageView;

namespace Data {
struct StageData;
}

// Pages through the main stages and chooses the one that the start button plays. The choice is not saved or sent.
class UI_StageSelectPopup : public UI_Popup {
public:
    bool Init() override;
    void OnShow() override;
    // Makes the pages and opens on that stage's.
    void SetInfo(const Data::StageData& stageData);

    // Raised just before it closes, whether or not a stage was chosen.
    Event<> OnPopupClosed;

private:
    NESTED_ENUM(Objects, ContentObject, StageScrollContentObject, AppearingMonsterContentObject, StageSelectScrollView,
                LockedObject);
    NESTED_ENUM(Buttons, StageSelectButton, BackButton, LArrowImage, RArrowImage);

    void OnChangeStage(int index);
    void StageInfoRefresh();
    void UIRefresh();
    void OnClickStageSelectButton();
    void OnClickBackButton();

    PageView* _scrollsnap = nullptr;
    std::vector<const Data::StageData*> _pages;
    const Data::StageData* _stageData = nullptr;
};
