#include "ui/lobby/stages/UI_StageInfoItem.h"

#include "data/Util.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "state/GameManager.h"

REGISTER_COMPONENT(UI_StageInfoItem);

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

void UI_StageInfoItem::SetInfo(const Data::StageData& data) {
    const StageClearInfo* record = Managers::Game().DicStageClearInfo.Find(data.StageIndex);
    const bool isUnlocked = record && (record->MaxWaveIndex > 0 || CanBeChosen(data.StageIndex));
    GetText(Texts::StageValueText).SetText(fmt::format("{0} 스테이지", data.StageIndex));
    GetText(Texts::StageNameText).SetTextId(data.StageName);
    GetImage(Images::StageImage).SetSprite(data.StageImage);
    GetImage(Images::StageImage).SetColor(Util::HexToColor(isUnlocked ? "FFFFFF" : "3A3A3A"));
    GetObject(Objects::StageLockImage).SetActive(!isUnlocked);
    GetObject(Objects::MaxWaveGroupObject).SetActive(isUnlocked);
    if (isUnlocked)
        ShowRecord(*record);
    ShowBox("First", isUnlocked, isUnlocked && record->isOpenFirstBox);
    ShowBox("Second", isUnlocked, isUnlocked && record->isOpenSecondBox);
    ShowBox("Third", isUnlocked, isUnlocked && record->isOpenThirdBox);
}

void UI_StageInfoItem::ShowRecord(const StageClearInfo& record) {
    const bool isUnderWay = !record.isClear && record.MaxWaveIndex > 0;
    GetObject(Texts::MaxWaveText).SetActive(isUnderWay);
    Label& value = GetText(Texts::MaxWaveValueText);
    value.SetColor(Util::HexToColor(record.isClear ? "60FF08" : "FFDB08"));
    if (isUnderWay)
        value.SetText(std::to_string(record.MaxWaveIndex + 1));
    else
        value.SetText(record.isClear ? "스테이지 클리어" : "기록 없음");
}

void UI_StageInfoItem::ShowBox(std::string_view which, bool isUnlocked, bool isOpened) {
    const auto show = [&](std::string_view look, bool isShown) {
        GetNode().Require(fmt::format("{}ClearReward{}Object", which, look)).SetActive(isShown);
    };
    show("Lock", !isUnlocked);
    show("Closed", isUnlocked && !isOpened);
    show("Complete", isOpened);
}
