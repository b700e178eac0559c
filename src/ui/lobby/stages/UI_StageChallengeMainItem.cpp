/*
 * Draws a stage's main challenges in a fixed number of slots and opens the info popup of the one
 * that is tapped. A slot without a challenge is hidden, and one that is not open yet is covered by
 * a lock. Both the lock and the clear mark come from the clear records when SetInfo runs, and the
 * lock is worked out again at the tap.
 */
#include "ui/lobby/stages/UI_StageChallengeMainItem.h"

#include "data/DataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "ui/lobby/stages/Challenges.h"
#include "ui/lobby/stages/UI_StageChallengeMainInfoPopup.h"

REGISTER_COMPONENT(UI_StageChallengeMainItem);

bool UI_StageChallengeMainItem::IsFinished(const Data::StageData& stage) {
    // A stage with no main challenges counts as finished, since all_of is true for an empty list.
    return std::all_of(stage.StageChallengeMain.begin(), stage.StageChallengeMain.end(), Challenges::IsCleared);
}

bool UI_StageChallengeMainItem::Init() {
    if (!UI_Base::Init())
        return false;
    BindText<Texts>();
    BindButton<Buttons>();
    BindImage<Images>();
    BindObject<Objects>();
    for (int slot = 0; slot < SLOTS; ++slot) {
        // The slot is captured by value, so each button keeps its own number.
        ClickEvent(GetObject(static_cast<Buttons>(slot)), Press::Still).Subscribe(this, [this, slot] {
            OnClickChallengeMainInfo(slot);
        });
    }
    return true;
}

const Data::StageChallengeMainData* UI_StageChallengeMainItem::ChallengeIn(int slot) const {
    const auto& indices = _stageData->StageChallengeMain;
    // Null both for a slot beyond the stage's list and for an index that the table lacks.
    return slot < std::ssize(indices) ? Managers::Data().StageChallengeMainDic.Find(indices[slot]) : nullptr;
}

// The slot must lie within the stage's list. With only the first challenge cleared, slots 0 and 1
// are open and slot 2 is locked. A cleared challenge stays open whatever the one before it says.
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
    // The slots' members follow one another in each enumeration.
    GetObject(static_cast<Buttons>(slot)).SetActive(challenge != nullptr);
    // Returning here keeps IsOpen from indexing beyond the stage's list.
    if (!challenge)
        return;
    GetImage(static_cast<Images>(slot)).SetSprite(_stageData->StageImage);
    GetObject(static_cast<Objects>(slot)).SetActive(!IsOpen(slot));
    // Objects lists the locks of all slots first and then their clear marks, so slot 0 has its
    // mark at SLOTS.
    GetObject(static_cast<Objects>(SLOTS + slot)).SetActive(Challenges::IsCleared(challenge->StageIndex));
}

void UI_StageChallengeMainItem::OnClickChallengeMainInfo(int slot) {
    if (!IsOpen(slot))
        return;
    if (auto* info = Managers::UI().ShowPopupUI<UI_StageChallengeMainInfoPopup>())
        info->SetInfo(*ChallengeIn(slot));
}
