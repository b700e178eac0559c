#include "ui/lobby/evolve/UI_EvolvePopup.h"

#include "data/DataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/Extension.h"
#include "framework/FormatText.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "state/GameManager.h"
#include "state/SignedIn.h"
#include "state/UserUpgradeManager.h"
#include "ui/lobby/evolve/UI_UserUpgradeItem.h"

REGISTER_COMPONENT(UI_EvolvePopup);

using State = UpgradeStep::State;

namespace {

// DNA rows that need this level or more are not for sale.
constexpr int UNLISTED_DNA_LEVEL = 100;

// Why a step has no buy button.
std::string StatusOf(const UpgradeStep& step) {
    switch (step.Status) {
    case State::Locked: return FormatText("UI_EvolvePopup_LockedText", step.Level);
    case State::Waiting: return Managers::GetText("UI_EvolvePopup_WaitingText");
    case State::Bought: return Managers::GetText("UI_EvolvePopup_BoughtText");
    case State::Ready: break;
    }
    return {};
}

const std::string& SpriteOf(int materialId) {
    return Managers::Data().MaterialDic.At(materialId).SpriteName;
}

} // namespace

bool UI_EvolvePopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindImage<Images>();
    BindEvent(Buttons::UpgradeInfoCloseButton, &UI_EvolvePopup::CloseInfo, Press::Still);
    BindEvent(Buttons::IsUpgradeButton, [this] {
        if (_step.MaterialId == Define::ID_DNA)
            OnclickUserUpgradeDNAButton();
        else
            OnclickUserUpgradeButton1();
    });
    GetImage(Images::DNAHeldImage).SetSprite(SpriteOf(Define::ID_DNA));
    return true;
}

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
    ShowLadder(Objects::UserUpgrade_Group_Object, steps);

    steps.clear();
    for (auto& row : Managers::UserUpgrade().GetUserDNAUpgradeAll())
        if (row.UserDNAUpgradeTagetLevel < UNLISTED_DNA_LEVEL)
            steps.push_back(UpgradeStep::Of(row));
    ShowLadder(Objects::UserDNAUpgrade_Group_Object, steps);
}

void UI_EvolvePopup::ShowLadder(Objects group, const std::vector<UpgradeStep>& steps) {
    Node& list = GetObject(group);
    Extension::DestroyChilds(list);
    Node* next = nullptr;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        auto* row = Managers::UI().MakeSubItem<UI_UserUpgradeItem>(list);
        if (!row)
            return;
        row->SetInfo(*step);
        if (!next || step->Status != State::Bought)
            next = &row->GetNode();
    }
    if (next)
        list.GetInParents<ScrollView>()->CenterOn(*next);
}

void UI_EvolvePopup::ShowInfo(const UpgradeStep& step) {
    _step = step;
    GetImage(Images::InfoImage).SetSprite(step.Sprite);
    GetText(Texts::InfoTitleText).SetText(step.Title);
    GetText(Texts::UserUpgradeTagetLevelText)
        .SetText(fmt::format("{0}:{1}", Managers::GetText("UserUpgradeTagetLevelText"), step.Level));
    GetText(Texts::EffectText).SetText(step.Effect);
    GetText(Texts::NoteText).SetText(step.Note);
    GetText(Texts::StatusText).SetText(StatusOf(step));
    GetObject(Texts::StatusText).SetActive(step.Status != State::Ready);
    GetObject(Buttons::IsUpgradeButton).SetActive(step.Status == State::Ready);
    ShowPrice();
    GetObject(Objects::UpgradeInfoObject).SetActive(true);
    PopupOpenAnimation(GetObject(Objects::UpgradeInfoContentObject));
}

void UI_EvolvePopup::ShowPrice() {
    const bool isAffordable = _step.IsAffordable();
    GetImage(Images::PriceImage).SetSprite(SpriteOf(_step.MaterialId));
    GetText(Texts::UserUpgradeGoldText).SetText(_step.PriceText);
    GetText(Texts::UserUpgradeGoldText).SetColor(Color::Hex(isAffordable ? 0xFFFFFF : 0xFF0000));
    Get<Image>(Buttons::IsUpgradeButton).SetSprite(isAffordable ? "Button_Gold" : "Button_Grey");
}

// A purchase ends here too, which takes the buy button from under a second tap.
void UI_EvolvePopup::CloseInfo() {
    Managers::Sound().PlayPopupClose();
    GetObject(Objects::UpgradeInfoObject).SetActive(false);
}

void UI_EvolvePopup::OnclickUserUpgradeButton1() {
    WebManager* web = WebIfSignedIn();
    if (_step.IsAffordable()) {
        Managers::Game().AddGold(-_step.Price);
        Managers::UserUpgrade().CompleteUserUgrade(_step.Id);
        // Otherwise the next sign-in would bring the gold back.
        if (web)
            web->UserBasicUpdateFromWebServer();
    }
    if (web)
        web->UserUpgradeSaveFromWebServer();
    CloseInfo();
    Refresh();
}

void UI_EvolvePopup::OnclickUserUpgradeDNAButton() {
    if (!_step.IsAffordable())
        return;
    Managers::Game().RemovMaterialItem(Define::ID_DNA, _step.Price);
    Managers::UserUpgrade().CompleteUserDNAUgrade(_step.Id);
    if (WebManager* web = WebIfSignedIn())
        web->UserDNAUpgradeSaveFromWebServer();
    CloseInfo();
    Refresh();
}
