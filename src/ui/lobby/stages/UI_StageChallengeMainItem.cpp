#include "ui/lobby/stages/UI_StageChallengeMainItem.h"

#include "data/DataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "ui/lobby/stages/Challenges.h"
#include "ui/lobby/stages/UI_StageChallengeMainInfoPopup.h"

REGISTER_COMPONENT(UI_StageChallengeMainItem);

bool UI_StageChallengeMainItem::IsFinished(const Data::StageData& stage) {
    return std::all_of(stage.StageChallengeMain.begin(), stage.StageChallengeMain.end(), Challenges::IsCleared);
}

bool UI_StageChallengeMainItem::Init() {
    if (!UI_Base::Init())
        return false;
    BindText<Texts>();
    for (int slot = 0; slot < SLOTS; ++slot) {
        ClickEvent(Child("ChallengeMainStageButton", slot), Press::Still).Subscribe(this, [this, slot] {
            OnClickChallengeMainInfo(slot);
        });
    }
    return true;
}

Node& UI_StageChallengeMainItem::Child(std::string_view name, int slot) {
    return GetNode().Require(fmt::format("{}_{}", name, slot + 1));
}

const Data::StageChallengeMainData* UI_StageChallengeMainItem::ChallengeIn(int slot) const {
    const auto& indices = _stageData->StageChallengeMain;
    return slot < std::ssize(indices) ? Managers::Data().StageChallengeMainDic.Find(indices[slot]) : nullptr;
}

bool UI_StageChallengeMainItem::IsOpen(int slot) const {
    const auto& indices = _stageData->StageChallengeMain;
    return slot == 0 || Challenges::IsCleared(indices[slot - 1]) || Challenges::IsCleared(indices[slot]);
}

void UI_StageChallengeMainItem::SetInfo(const Data::StageData& stage) {
    _stageData = &stage;
    GetText(Texts::ChallengeMainTitleText).SetTextId(stage.StageName);
    for (int slot = 0; slot < SLOTS; ++slot)
        ShowSlot(slot);
}

void UI_StageChallengeMainItem::ShowSlot(int slot) {
    const Data::StageChallengeMainData* challenge = ChallengeIn(slot);
    Child("ChallengeMainStageButton", slot).SetActive(challenge != nullptr);
    if (!challenge)
        return;
    Child("MapIcon", slot).Get<Image>()->SetSprite(_stageData->StageImage);
    Child("ChallengeMainLcokObject", slot).SetActive(!IsOpen(slot));
    Child("ChallengeMainCleerObject", slot).SetActive(Challenges::IsCleared(challenge->StageIndex));
}

void UI_StageChallengeMainItem::OnClickChallengeMainInfo(int slot) {
    if (!IsOpen(slot))
        return;
    Managers::Sound().PlayButtonClick();
    if (auto* info = Managers::UI().ShowPopupUI<UI_StageChallengeMainInfoPopup>())
        info->SetInfo(*ChallengeIn(slot));
}
