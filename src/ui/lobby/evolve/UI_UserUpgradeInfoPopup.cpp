#include "ui/lobby/evolve/UI_UserUpgradeInfoPopup.h"

#include "data/DataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "ui/inventory/CostSlot.h"

REGISTER_COMPONENT(UI_UserUpgradeInfoPopup);

using State = UpgradeStep::State;

bool UI_UserUpgradeInfoPopup::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindImage<Images>();
    BindEvent(Buttons::UpgradeInfoCloseButton, &UI_UserUpgradeInfoPopup::Close, Press::Still);
    BindEvent(Buttons::IsUpgradeButton, &UI_UserUpgradeInfoPopup::OnclickUserUpgradeButton);
    return true;
}

void UI_UserUpgradeInfoPopup::SetInfo(UpgradeStep step) {
    _step = std::move(step);
    GetNode().SetActive(true);
    GetImage(Images::InfoImage).SetSprite(_step.Sprite);
    GetText(Texts::InfoTitleText).SetText(_step.Title);
    GetText(Texts::UserUpgradeTagetLevelText)
        .SetText(fmt::format("{0}:{1}", Managers::GetText("UserUpgradeTagetLevelText"), _step.Level));
    GetText(Texts::EffectText).SetText(_step.Effect);
    GetText(Texts::NoteText).SetText(_step.Note);
    GetObject(Buttons::IsUpgradeButton).SetActive(_step.Status == State::Ready);
    // A gold button always answers; a DNA button only when enough was held as the window opened.
    _isBuyBound = _step.MaterialId == Define::ID_GOLD || _step.IsAffordable();
    ShowPrice();
    PopupOpenAnimation(GetObject(Objects::UpgradeInfoContentObject));
}

void UI_UserUpgradeInfoPopup::ShowPrice() {
    const bool isAffordable = _step.IsAffordable();
    GetImage(Images::PriceImage).SetSprite(Managers::Data().MaterialDic.At(_step.MaterialId).SpriteName);
    GetText(Texts::UserUpgradeGoldText).SetText(_step.PriceText);
    GetText(Texts::UserUpgradeGoldText).SetColor(Color::Hex(isAffordable ? 0xFFFFFF : 0xFF0000));
    Get<Image>(Buttons::IsUpgradeButton).SetSprite(isAffordable ? "Button_Gold" : "Button_Grey");
}

void UI_UserUpgradeInfoPopup::Close() {
    Managers::Sound().PlayPopupClose();
    GetNode().SetActive(false);
}

// Gold closes the window and redraws the tab whether or not it sufficed. A grey DNA button does nothing; otherwise
// DNA shows what is held in place of the price, and stays open unless that is enough.
void UI_UserUpgradeInfoPopup::OnclickUserUpgradeButton() {
    if (!_isBuyBound)
        return;
    const bool isGold = _step.MaterialId == Define::ID_GOLD;
    if (!isGold)
        GetText(Texts::UserUpgradeGoldText).SetText(std::to_string(CostSlot::Held(_step.MaterialId)));
    const bool isBought = _step.Buy();
    if (isGold || isBought) {
        GetNode().SetActive(false);
        OnBought.Raise();
    }
}
