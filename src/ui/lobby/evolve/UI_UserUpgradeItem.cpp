/*
 * Fills a gold row with its title and summary; everything else comes from UpgradeRow.
 */
#include "ui/lobby/evolve/UI_UserUpgradeItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(UI_UserUpgradeItem);

bool UI_UserUpgradeItem::Init() {
    if (!UpgradeRow::Init())
        return false;
    BindText<Texts>();
    return true;
}

void UI_UserUpgradeItem::ShowTexts(const UpgradeStep& step) {
    GetText(Texts::UserUpgradeTypeTitleText).SetText(step.Title);
    GetText(Texts::UserUpgradeTypeValueText).SetText(step.Summary);
}

// The value is tinted here, not the title, which keeps its colour in each state.
std::vector<Label*> UI_UserUpgradeItem::TintedTexts() {
    return {&GetText(Texts::UserUpgradeTypeValueText)};
}
