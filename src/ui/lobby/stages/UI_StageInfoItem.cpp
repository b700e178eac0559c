/*
 * Draws one stage page from its table row and the player's record in DicStageClearInfo. SetInfo
 * finds the record, which may be missing, and IsDrawnUnlocked turns it into one flag. That flag
 * drives the tint, the lock, the wave group and the boxes, and ShowRecord runs only when it is
 * true. CanBeChosen is a separate rule that can be asked without a page.
 */
#include "ui/lobby/stages/UI_StageInfoItem.h"

#include "data/Util.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "state/GameManager.h"
#include "state/Saturate.h"

REGISTER_COMPONENT(UI_StageInfoItem);

// The stage needs a record of its own; a missing record for the one before does not block it. With
// records for 4 and 5, stage 5 waits until 4 has isClear.
bool UI_StageInfoItem::CanBeChosen(int stageIndex) {
    const auto& records = Managers::Game().DicStageClearInfo;
    const StageClearInfo* previous = records.Find(stageIndex - 1);
    return records.Contains(stageIndex) && (!previous || previous->isClear);
}

bool UI_StageInfoItem::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindText<Texts>();
    BindImage<Images>();
    return true;
}

bool UI_StageInfoItem::IsDrawnUnlocked(int stageIndex, const StageClearInfo* record) {
    if (!record)
        return false;
    if (record->MaxWaveIndex >= 1)
        return true;
    // Decides alone when the stage before has a record, so the last line is reached only without
    // one.
    if (const StageClearInfo* previous = Managers::Game().DicStageClearInfo.Find(stageIndex - 1))
        return previous->isClear;
    return stageIndex == 1 && record->MaxWaveIndex == 0;
}

void UI_StageInfoItem::SetInfo(const Data::StageData& data) {
    const StageClearInfo* record = Managers::Game().DicStageClearInfo.Find(data.StageIndex);
    const bool isUnlocked = IsDrawnUnlocked(data.StageIndex, record);
    GetText(Texts::StageValueText).SetText(fmt::format("{0} 스테이지", data.StageIndex));
    GetText(Texts::StageNameText).SetTextId(data.StageName);
    GetImage(Images::StageImage).SetSprite(data.StageImage);
    GetImage(Images::StageImage).SetColor(Util::HexToColor(isUnlocked ? "FFFFFF" : "3A3A3A"));
    GetObject(Objects::StageLockImage).SetActive(!isUnlocked);
    GetObject(Objects::MaxWaveGroupObject).SetActive(isUnlocked);
    // The flag is false for a null record, so the dereference needs this test.
    if (isUnlocked)
        ShowRecord(*record);
    ShowBoxes(isUnlocked, record);
}

// Only a stage played to its second wave or further shows its record; an open one that is not yet played has none.
void UI_StageInfoItem::ShowRecord(const StageClearInfo& record) {
    const bool hasPlayed = record.MaxWaveIndex >= 1;
    const bool isCleared = hasPlayed && record.isClear;
    GetObject(Texts::MaxWaveText).SetActive(hasPlayed && !isCleared);
    Label& value = GetText(Texts::MaxWaveValueText);
    value.SetColor(Util::HexToColor(isCleared ? "60FF08" : "FFDB08"));
    // MaxWaveIndex counts from zero: 0 gives the no-record text, and 4 without a clear is shown as
    // 5.
    if (!hasPlayed)
        value.SetText("기록 없음");
    else if (isCleared)
        value.SetText("스테이지 클리어");
    else
        value.SetText(std::to_string(AddCount(record.MaxWaveIndex, 1)));
}

void UI_StageInfoItem::ShowBoxes(bool isUnlocked, const StageClearInfo* record) {
    using enum Objects;
    const std::tuple<Objects, Objects, Objects, bool StageClearInfo::*> boxes[] = {
        {FirstClearRewardLockObject, FirstClearRewardClosedObject, FirstClearRewardCompleteObject,
         &StageClearInfo::isOpenFirstBox},
        {SecondClearRewardLockObject, SecondClearRewardClosedObject, SecondClearRewardCompleteObject,
         &StageClearInfo::isOpenSecondBox},
        {ThirdClearRewardLockObject, ThirdClearRewardClosedObject, ThirdClearRewardCompleteObject,
         &StageClearInfo::isOpenThirdBox},
    };
    for (const auto& [lock, closed, complete, isOpen] : boxes) {
        // The test of isUnlocked comes first because record may be null when it is false. Exactly
        // one of the three objects ends up active: an unlocked stage with its flag unset shows
        // only the closed box.
        const bool isOpened = isUnlocked && record->*isOpen;
        GetObject(lock).SetActive(!isUnlocked);
        GetObject(closed).SetActive(isUnlocked && !isOpened);
        GetObject(complete).SetActive(isOpened);
    }
}
