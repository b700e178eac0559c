/*
 * Tells which challenges are on offer and which are won, lists their rewards and starts their
 * battles. The offers are worked out from the stage table and the clear records on each call, so a
 * newly cleared stage appears the next time they are asked for. Start hands the chosen challenge
 * to the battle through GameManager. ShowRewards only draws cells and grants nothing.
 */
#include "ui/lobby/stages/Challenges.h"

#include "data/DataManager.h"
#include "framework/Extension.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/scenes/SceneManagerEx.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UI_MaterialItem.h"
#include "state/GameManager.h"

namespace {

// Callers store the challenge first, and the type and end flag are set here before the scene is
// loaded, so that the battle finds all of them in place.
void EnterBattle(Define::StageType type) {
    Managers::Sound().PlayButtonClick();
    Managers::Game().StageBattleType = type;
    Managers::Game().IsGameEnd = false;
    Managers::Scene().LoadScene(Define::Scene::GameScene);
}

void AddReward(Node& list, int materialId, int count) {
    const Data::MaterialData* material = Managers::Data().MaterialDic.Find(materialId);
    // A material that is not in the table gets no cell, and neither does a count of 0, such as the
    // dia of a challenge that pays none.
    if (!material || count <= 0)
        return;
    if (auto* cell = Managers::UI().MakeSubItem<UI_MaterialItem>(list))
        cell->SetInfo(*material, list.GetInParents<UI_Popup>()->GetNode(), count);
}

} // namespace

bool Challenges::IsCleared(int stageIndex) {
    const StageClearInfo* record = Managers::Game().DicStageClearInfo.Find(stageIndex);
    return record && record->isClear;
}

bool Challenges::IsSuperCleared(int stageIndex) {
    const StageClearInfo* record = Managers::Game().DicStageClearSuperInfo.Find(stageIndex);
    return record && record->isClear;
}

std::vector<const Data::StageData*> Challenges::MainOffers() {
    std::vector<const Data::StageData*> stages;
    for (const auto& [index, stage] : Managers::Data().StageDic)
        if (stage.StageType == Define::StageType::Main && IsCleared(index))
            stages.push_back(&stage);
    return stages;
}

std::vector<const Data::StageData*> Challenges::SuperOffers() {
    auto stages = MainOffers();
    // Drops the stages whose super challenge is not in the table; the others keep their order.
    std::erase_if(stages, [](const Data::StageData* stage) {
        return !Managers::Data().StageChallengeSuperDic.Contains(stage->StageChallengeSuper);
    });
    return stages;
}

void Challenges::Start(const Data::StageChallengeMainData& challenge) {
    Managers::Game().CurrentStageChallengeMain = challenge;
    EnterBattle(Define::StageType::ChallengeMain);
}

void Challenges::Start(const Data::StageChallengeSuperData& challenge) {
    Managers::Game().CurrentStageChallengeSuper = challenge;
    EnterBattle(Define::StageType::CahallageSuper);
}

void Challenges::ShowRewards(Node& list, const Data::StageChallengeMainData& challenge) {
    // Without this a second call would add its cells to those of the first.
    Extension::DestroyChilds(list);
    AddReward(list, challenge.StageClearRewardItemId, challenge.StageClearRewardItemValue);
    AddReward(list, Define::ID_DIA, challenge.ClearReward_Dia);
}

void Challenges::ShowRewards(Node& list, const Data::StageChallengeSuperData& challenge) {
    Extension::DestroyChilds(list);
    const auto& ids = challenge.StageClearRewardItemId;
    const auto& counts = challenge.StageClearRewardItemValue;
    // Ids and counts are paired by position. With three ids and two counts, only the first two
    // pairs are shown.
    for (size_t i = 0; i < std::min(ids.size(), counts.size()); ++i)
        AddReward(list, ids[i], counts[i]);
    AddReward(list, Define::ID_DIA, challenge.ClearReward_Dia);
}
