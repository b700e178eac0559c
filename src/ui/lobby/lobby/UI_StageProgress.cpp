/*
 * Shows how far the player has come in the current stage and opens its three wave boxes. Refresh
 * draws the name and picture, then passes the stage's StageClearInfo to ShowBestWave and, for each
 * box, to ShowBox. What differs between the boxes lies in the BOXES table, so one routine draws
 * them and one claims them. Both ask RewardBox::StateIn, so a box with a red dot is one that a tap
 * will open.
 */
#include "ui/lobby/lobby/UI_StageProgress.h"

#include "data/DataManager.h"
#include "data/Util.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "state/GameManager.h"
#include "state/Saturate.h"
#include "state/SignedIn.h"
#include "ui/lobby/lobby/UI_LobbyScene.h"
#include "ui/lobby/progression/common/Claim.h"

REGISTER_COMPONENT(UI_StageProgress);

using Data::StageData;

namespace {

using Objects = UI_StageProgress::Objects;
using Texts = UI_StageProgress::Texts;

// The pointers to members name the fields that belong to one box: IsOpen is read and written in
// the player's record, while WaveCount, ItemId and ItemValue are read from the stage's row.
struct RewardBox {
    Objects Cover;
    Objects RedDot;
    Objects Complete;
    Texts Count;
    int WavesNeeded;
    bool StageClearInfo::*IsOpen;
    int StageData::*WaveCount;
    int StageData::*ItemId;
    int StageData::*ItemValue;

    // MaxWaveIndex counts from 0, so one is added to get a number of waves. For the first box,
    // which needs 3, an index of 2 is enough and an index of 1 is not.
    ClaimState StateIn(const StageClearInfo& record) const {
        return Claim::StateOf(AddCount(record.MaxWaveIndex, 1) >= WavesNeeded, record.*IsOpen);
    }
};

// The rows must keep the order of Boxes, whose value is the index into this table. WavesNeeded
// decides when a box opens, while WaveCount supplies only the number on its label, so the two have
// to be kept in step with the stage data.
constexpr RewardBox BOXES[] = {
    {Objects::FirstClearRewardUnlockObject, Objects::FirstClearRedDotObject, Objects::FirstClearRewardCompleteObject,
     Texts::FirstClearRewardText, 3, &StageClearInfo::isOpenFirstBox, &StageData::FirstWaveCountValue,
     &StageData::FirstWaveClearRewardItemId, &StageData::FirstWaveClearRewardItemValue},
    {Objects::SecondClearRewardUnlockObject, Objects::SecondClearRedDotObject, Objects::SecondClearRewardCompleteObject,
     Texts::SecondClearRewardText, 6, &StageClearInfo::isOpenSecondBox, &StageData::SecondWaveCountValue,
     &StageData::SecondWaveClearRewardItemId, &StageData::SecondWaveClearRewardItemValue},
    {Objects::ThirdClearRewardUnlockObject, Objects::ThirdClearRedDotObject, Objects::ThirdClearRewardCompleteObject,
     Texts::ThirdClearRewardText, 10, &StageClearInfo::isOpenThirdBox, &StageData::ThirdWaveCountValue,
     &StageData::ThirdWaveClearRewardItemId, &StageData::ThirdWaveClearRewardItemValue},
};

// Points into the game state, so a write through it changes the player's own record. Null if the
// current stage has no record yet.
StageClearInfo* CurrentRecord() {
    GameManager& game = Managers::Game();
    return game.DicStageClearInfo.Find(game.CurrentStageData().StageIndex);
}

} // namespace

bool UI_StageProgress::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindText<Texts>();
    BindImage<Images>();
    BindObject<Boxes>();
    for (Boxes box : EnumValues<Boxes>())
        BindEvent(box, [this, box] { OnClickClearRewardButton(box); });
    return true;
}

void UI_StageProgress::Refresh() {
    GameManager& game = Managers::Game();
    // An empty picture name is taken as a sign that the current stage is unusable. The fallback to
    // stage 1 replaces the game's current stage itself, not just what is drawn here.
    if (game.CurrentStageData().StageImage.empty()) {
        Log::Error("Stage image is null or empty.");
        game.CurrentStage = Managers::Data().StageDic.At(1);
    }
    // Taken after the fallback, so that it refers to the stage finally chosen.
    const StageData& stage = game.CurrentStageData();
    GetText(Texts::StageNameText).SetTextId(stage.StageName);
    GetImage(Images::StageImage).SetSprite(stage.StageImage);

    // A stage without a record has nothing more to show; its boxes keep their look.
    const StageClearInfo* record = CurrentRecord();
    if (!record) {
        GetText(Texts::SurvivalWaveValueText).SetText("기록 없음");
        return;
    }
    ShowBestWave(*record);
    for (Boxes box : EnumValues<Boxes>())
        ShowBox(box, *record);
}

void UI_StageProgress::ShowBestWave(const StageClearInfo& record) {
    // An index of 0 counts as one wave only if the stage is cleared; otherwise it means no
    // progress and gives 0. An index of 4 gives 5 either way.
    const int waves = record.isClear || record.MaxWaveIndex > 0 ? AddCount(record.MaxWaveIndex, 1) : 0;
    const bool isUnderWay = !record.isClear && waves > 0;
    GetObject(Texts::SurvivalWaveText).SetActive(isUnderWay);
    Label& value = GetText(Texts::SurvivalWaveValueText);
    value.SetColor(Util::HexToColor(record.isClear ? "60FF08" : "FFDB08"));
    // Three cases: a stage under way shows its number of waves, a cleared one the first text, and
    // one with no progress the second.
    if (isUnderWay)
        value.SetText(std::to_string(waves));
    else
        value.SetTextId(record.isClear ? "UI_BattlePopup_SurvivalWaveText_2" : "UI_BattlePopup_SurvivalWaveText_3");
    Get<Slider>(Objects::StageRewardProgressFillArea).SetValue(static_cast<float>(waves));
}

void UI_StageProgress::ShowBox(Boxes box, const StageClearInfo& record) {
    const RewardBox& rule = BOXES[static_cast<size_t>(box)];
    const ClaimState state = rule.StateIn(record);
    // Each object answers to a different state, so at most one of the three is active for a box.
    GetObject(rule.Cover).SetActive(state == ClaimState::Ahead);
    GetObject(rule.RedDot).SetActive(state == ClaimState::Ready);
    GetObject(rule.Complete).SetActive(state == ClaimState::Claimed);
    GetText(rule.Count).SetText(std::to_string(Managers::Game().CurrentStageData().*rule.WaveCount));
}

void UI_StageProgress::OnClickClearRewardButton(Boxes box) {
    Managers::Sound().PlayButtonClick();
    const RewardBox& rule = BOXES[static_cast<size_t>(box)];
    StageClearInfo* record = CurrentRecord();
    // After a claim the state is no longer Ready, so a second tap makes its click and stops here.
    if (!record || rule.StateIn(*record) != ClaimState::Ready)
        return;
    // Set before anything is granted, so that the redraw below and the record sent to the server
    // both carry the opened box.
    record->*rule.IsOpen = true;
    ShowBox(box, *record);
    const StageData& stage = Managers::Game().CurrentStageData();
    // A box whose material is missing from the table stays opened, and grants and sends nothing.
    if (!Managers::Data().MaterialDic.Contains(stage.*rule.ItemId))
        return Log::Error("There is no material {} to grant.", stage.*rule.ItemId);
    UI_LobbyScene::GrantRewards({{stage.*rule.ItemId, stage.*rule.ItemValue}});
    if (WebManager* web = WebIfSignedIn())
        web->StageUpdateFromWebServerDB(*record);
    Claim::Settle();
}
