/*
 * Draws two ladders of upgrade steps, one paid in gold and one in DNA, and hands a tapped step to
 * the details window. Refresh turns the account's rows into UpgradeStep snapshots, and ShowLadder
 * turns those into row widgets. The details window raises OnBought when it closes after a press,
 * which runs Refresh again, so the old snapshots give way to current ones.
 */
#include "ui/lobby/evolve/UI_EvolvePopup.h"

#include "data/DataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/Extension.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "state/GameManager.h"
#include "state/UserUpgradeManager.h"
#include "ui/lobby/evolve/UI_UserDNAUpgradeItem.h"
#include "ui/lobby/evolve/UI_UserUpgradeInfoPopup.h"
#include "ui/lobby/evolve/UI_UserUpgradeItem.h"

REGISTER_COMPONENT(UI_EvolvePopup);

using State = UpgradeStep::State;

namespace {

// DNA rows that need this level or more are not for sale.
constexpr int UNLISTED_DNA_LEVEL = 100;

} // namespace

bool UI_EvolvePopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindText<Texts>();
    BindImage<Images>();
    _info = &Get<UI_UserUpgradeInfoPopup>(Objects::UpgradeInfoObject);
    _info->OnBought.Subscribe(this, &UI_EvolvePopup::Refresh);
    GetImage(Images::DNAHeldImage).SetSprite(Managers::Data().MaterialDic.At(Define::ID_DNA).SpriteName);
    return true;
}

// The details window belongs to this popup and may still be open from the last visit, so it is
// hidden before the ladders are drawn.
void UI_EvolvePopup::SetInfo() {
    GetObject(Objects::UpgradeInfoObject).SetActive(false);
    Refresh();
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

void UI_EvolvePopup::Refresh() {
    GetText(Texts::GoldHeldText).SetText(std::to_string(Managers::Game().Gold()));
    GetText(Texts::DNAHeldText).SetText(std::to_string(Managers::Game().ItemCount(Define::ID_DNA)));

    std::vector<UpgradeStep> steps;
    for (auto& row : Managers::UserUpgrade().GetUserUpgradeAll())
        steps.push_back(UpgradeStep::Of(row));
    ShowLadder<UI_UserUpgradeItem>(Objects::UserUpgrade_Group_Object, steps);

    steps.clear();
    for (auto& row : Managers::UserUpgrade().GetUserDNAUpgradeAll())
        if (row.UserDNAUpgradeTagetLevel < UNLISTED_DNA_LEVEL)
            steps.push_back(UpgradeStep::Of(row));
    ShowLadder<UI_UserDNAUpgradeItem>(Objects::UserDNAUpgrade_Group_Object, steps);
}

// Rows are made from the highest step down, so the last write to next is the lowest step not yet
// bought. With step 1 bought, 2 ready and 3 locked, next goes from 3 to 2 and stays there. When
// all are bought, it stays on the top row.
template <class Row>
void UI_EvolvePopup::ShowLadder(Objects group, const std::vector<UpgradeStep>& steps) {
    Node& list = GetObject(group);
    Extension::DestroyChilds(list);
    Node* next = nullptr;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        auto* row = Managers::UI().MakeSubItem<Row>(list);
        if (!row)
            return;
        row->SetInfo(*step);
        if (!next || step->Status != State::Bought)
            next = &row->GetNode();
    }
    // An empty ladder leaves next null and is not scrolled.
    if (next)
        list.GetInParents<ScrollView>()->CenterOn(*next);
}

void UI_EvolvePopup::ShowInfo(const UpgradeStep& step) {
    _info->SetInfo(step);
}
