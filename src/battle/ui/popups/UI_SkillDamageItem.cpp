/*
 * Fills one row of the damage list with a skill's icon, name, damage and share of the total.
 * SetInfo runs Init before it touches a widget, and takes the total from the current player's
 * skill book, so a player must exist.
 */
#include "battle/ui/popups/UI_SkillDamageItem.h"

#include "battle/creatures/PlayerController.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillBook.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/Managers.h"
#include "state/GameManager.h"

REGISTER_COMPONENT(UI_SkillDamageItem);

bool UI_SkillDamageItem::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindText<Texts>();
    BindImage<Images>();
    return true;
}

void UI_SkillDamageItem::SetInfo(const SkillBase& skill) {
    Init();
    GetNode().LocalScale = Vec2(1);
    const float total = Managers::Game().Player->Skills->TotalDamage();
    // With no damage dealt yet the share is set to 1, which avoids a division by zero and reads
    // 100.00%. Otherwise 150 of 600 gives 0.25, shown as 25.00%.
    const float share = total == 0 ? 1 : skill.TotalDamage / total;
    GetImage(Images::SkillImage).SetSprite(skill.SkillData.IconLabel);
    GetText(Texts::SkillNameValueText).SetTextId(skill.SkillData.Name);
    GetText(Texts::SkillDamageValueText).SetText(fmt::format("{}", skill.TotalDamage));
    GetText(Texts::DamageProbabilityValueText).SetText(fmt::format("{:.2f}%", share * 100));
    Get<Slider>(Objects::DamageSliderObject).SetValue(share);
}
