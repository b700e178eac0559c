#include "engine/widgets/Label.h"
#include "framework/ui/UIManager.h"
#include "support/GameFixture.h"
#include "support/SmallTables.h"
#include "ui/inventory/equipment/MergeSlots.h"
#include "ui/inventory/equipment/UI_MergeResultPopup.h"

using Define::EquipmentGrade;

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

} // namespace
