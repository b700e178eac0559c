/*
 * Fills a DNA row with its three texts; the look, the tap and the level label come from
 * UpgradeRow.
 */
#include "ui/lobby/evolve/UI_UserDNAUpgradeItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(UI_UserDNAUpgradeItem);

bool UI_UserDNAUpgradeItem::Init() {
    if (!UpgradeRow::Init())
        return false;
    BindText<Texts>();
    return true;
}

void UI_UserDNAUpgradeItem::ShowTexts(const UpgradeStep& step) {
    GetText(Texts::UserDNAUpgradeTypeText).SetText(step.Title);
    GetText(Texts::UserDNAUpgradeContetText).SetText(step.Summary);
    GetText(Texts::UserDNAUpgradeSubContetText).SetText(step.Note);
}

// Only the title follows the grey and white of the row; the other two texts keep their own colour.
std::vector<Label*> UI_UserDNAUpgradeItem::TintedTexts() {
    return {&GetText(Texts::UserDNAUpgradeTypeText)};
}
