#include "ui/lobby/evolve/UI_UserUpgradeItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "ui/lobby/evolve/UI_EvolvePopup.h"

REGISTER_COMPONENT(UI_UserUpgradeItem);

using State = UpgradeStep::State;

namespace {

struct Look {
    std::string_view Card;
    std::string_view Badge;
    uint32_t Rail;
    uint32_t Face;
};

// In the order of the states.
constexpr Look LOOKS[] = {
    {"Button_Dark", "Badge_Dark", 0x372B70, 0x9A93B8},
    {"Button_Dark", "Badge_Blue", 0x4AA8FF, 0xFFFFFF},
    {"Button_Gold", "Badge_Gold", 0xFFD45E, 0xFFFFFF},
    {"Button_Green", "Badge_Green", 0x7FE04F, 0xFFFFFF},
};

} // namespace

bool UI_UserUpgradeItem::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindImage<Images>();
    BindEvent(Buttons::UpgradeInfoButton, &UI_UserUpgradeItem::OnClickUpgradeButton);
    return true;
}

void UI_UserUpgradeItem::SetInfo(UpgradeStep step) {
    _step = std::move(step);
    GetText(Texts::LevelText).SetText(std::to_string(_step.Level));
    GetText(Texts::UserUpgradeTypeTitleText).SetText(_step.Title);
    GetText(Texts::SummaryText).SetText(_step.Summary);
    GetImage(Images::UserUpgradeTypeImage).SetSprite(_step.Sprite);

    const Look& look = LOOKS[static_cast<size_t>(_step.Status)];
    GetImage(Images::UserUpgradeBg).SetSprite(look.Card);
    GetImage(Images::UserIsUpgradeBg).SetSprite(look.Badge);
    GetImage(Images::UserUgradedeBarBgImage).SetColor(Color::Hex(look.Rail));
    GetImage(Images::UserUpgradeTypeImage).SetColor(Color::Hex(look.Face));
    for (Texts text : EnumValues<Texts>())
        GetText(text).SetColor(Color::Hex(look.Face));

    GetObject(Objects::LockObject).SetActive(_step.Status == State::Locked);
    GetObject(Objects::IsUpgradeObject).SetActive(_step.Status == State::Ready);
    GetObject(Objects::RedDotObject).SetActive(_step.Status == State::Ready && _step.IsAffordable());
    GetObject(Objects::IsUpgradedObject).SetActive(_step.Status == State::Bought);
}

void UI_UserUpgradeItem::OnClickUpgradeButton() {
    Managers::Sound().PlayButtonClick();
    GetNode().GetInParents<UI_EvolvePopup>()->ShowInfo(_step);
}
