#include "engine/audio/Audio.h"
#include "engine/widgets/Label.h"
#include "framework/ui/UIManager.h"
#include "support/GameFixture.h"
#include "support/SmallTables.h"
#include "ui/inventory/equipment/MergeSlots.h"
#include "ui/inventory/equipment/UI_MergeResultPopup.h"

using Define::EquipmentGrade;
using testing::ElementsAre;

namespace {

using MergeResultTest = GameFixture;

TEST_F(MergeResultTest, AStarredResultShowsNoSkillLineLeftFromTheResultBefore) {
    Tables().TextDataDIc["Sharper"].EN = "Sharper";
    Managers::SetLanguage(Define::ELanguage::English);
    Tables().SupportSkillDic[SmallTables::SUPPORT_SKILL].Description = "Sharper";
    Data::EquipmentData& rare = Tables().EquipDataDic["N00303"];
    rare.EquipmentGrade = EquipmentGrade::Rare;
    rare.RareGradeSkill = SmallTables::SUPPORT_SKILL;
    Tables().EquipDataDic["N00304"].EquipmentGrade = EquipmentGrade::Epic1;

    auto& popup = *Managers::UI().ShowPopupUI<UI_MergeResultPopup>();
    const MergeSlots used{.Base = Game().AddEquipment("N00301"), .Costs = {Game().AddEquipment("N00301")}};
    Node& skillLine = popup.GetNode().Require("ImprovOptionObject");
    popup.SetInfo(used, *Game().AddEquipment("N00303"), {});
    EXPECT_TRUE(skillLine.IsActive());
    EXPECT_EQ(skillLine.Require<Label>("ImprovOptionValueText").Text(), "+ Sharper");

    // A starred grade gains no skill of its own: the line goes, rather than telling of the last merge's skill.
    popup.SetInfo(used, *Game().AddEquipment("N00304"), {});
    EXPECT_FALSE(skillLine.IsActive());
}

// It sounds as it opens, so that a result put away at once has been heard too. Made hidden with the lobby, before any
// merge, it is silent.
TEST_F(MergeResultTest, SoundsAsItOpensWithAResult) {
    std::vector<std::string> heard;
    World::Get<Audio>().Played.Subscribe(nullptr, [&](const AudioClip& clip) { heard.push_back(clip.Key); });
    auto& popup = *Managers::UI().ShowPopupUI<UI_MergeResultPopup>();
    popup.GetNode().SetActive(false);
    EXPECT_THAT(heard, testing::IsEmpty());

    const MergeSlots used{.Base = Game().AddEquipment("N00301"), .Costs = {Game().AddEquipment("N00301")}};
    popup.SetInfo(used, *Game().AddEquipment("N00302"), {});
    popup.GetNode().SetActive(true);
    RunSeconds(0.2f);
    popup.GetNode().SetActive(false);
    RunSeconds(1);
    EXPECT_THAT(heard, ElementsAre("Result_CommonMerge"));
}

} // namespace
