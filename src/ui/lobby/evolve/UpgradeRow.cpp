/*
 * Draws one rung of either ladder from an UpgradeStep and passes that step on when it is tapped.
 * SetInfo stores the step, lets the derived row write its texts through ShowTexts, then colours
 * everything in ShowLook. Rows are reused, so each look has to be set in full and not only where
 * it differs from the template.
 */
#include "ui/lobby/evolve/UpgradeRow.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "ui/lobby/evolve/UI_EvolvePopup.h"

using State = UpgradeStep::State;

namespace {

constexpr Color GREY{0.5f, 0.5f, 0.5f, 1};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color YELLOW{1, 0.92156863f, 0.015686275f, 1};
constexpr Color GREEN{0, 1, 0, 1};

// A pooled row may have been bought or next in its last use; these are the template's own.
constexpr std::string_view RESTING_BADGE = "Badge_Dark";
constexpr Color RESTING_RAIL = Color::Hex(0x372B70);

} // namespace

bool UpgradeRow::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindImage<Images>();
    BindEvent(Buttons::UpgradeInfoButton, &UpgradeRow::OnClickUpgradeButton);
    return true;
}

void UpgradeRow::SetInfo(UpgradeStep step) {
    _step = std::move(step);
    GetNode().LocalScale = Vec2(1);
    GetText(Texts::UserUpgradeTagetLevelText)
        .SetText(fmt::format("{0}:{1}", Managers::GetText("UserUpgradeTagetLevelText"), _step.Level));
    GetImage(Images::UserUpgradeTypeImage).SetSprite(_step.Sprite);
    ShowTexts(_step);
    ShowLook();
}

// Every colour, sprite and mark is written for each state, so nothing remains from the row's last
// use. A Waiting step has white texts like a Ready one, but a grey frame, the resting badge and
// none of the three marks.
void UpgradeRow::ShowLook() {
    using enum Images;
    const bool isReached = _step.Status != State::Locked;
    const bool isNext = _step.Status == State::Ready;
    const bool isBought = _step.Status == State::Bought;

    std::vector<Label*> texts = TintedTexts();
    texts.push_back(&GetText(Texts::UserUpgradeTagetLevelText));
    for (Label* text : texts)
        text->SetColor(isReached ? WHITE : GREY);
    GetImage(UserUpgradeTypeImage).SetColor(isReached ? WHITE : GREY);

    const Color frame = isBought ? GREEN : isNext ? YELLOW : GREY;
    for (Images image : {UserUpgradeBg, UserUpgradeArrow})
        GetImage(image).SetColor(frame);
    GetImage(UserIsUpgradeStageIconImage).SetColor(frame);
    GetImage(UserUgradedeBarBgImage).SetColor(isBought ? GREEN : RESTING_RAIL);
    GetImage(UserIsUpgradeBg)
        .SetSprite(isBought ? "UserIsUpgrade_Green_Bg"
                   : isNext ? "UserIsUpgrade_Yellow_Bg"
                            : RESTING_BADGE);

    GetObject(Objects::IsUpgradedObject).SetActive(isBought);
    GetObject(Objects::IsUpgradeObject).SetActive(isNext);
    GetObject(Objects::LockObject).SetActive(!isReached);
}

void UpgradeRow::OnClickUpgradeButton() {
    Managers::Sound().PlayButtonClick();
    // The tab is looked up among the parents, so a row has to sit somewhere under a
    // UI_EvolvePopup.
    GetNode().GetInParents<UI_EvolvePopup>()->ShowInfo(_step);
}
