#include "battle/ui/LevelUpCards.h"

#include "battle/skills/Hero.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillBook.h"
#include "battle/ui/Stars.h"
#include "data/EquipmentUIColors.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"

REGISTER_COMPONENT(UI_SkillCardItem);
REGISTER_COMPONENT(UI_SkillSupportCardItem);

bool UI_SkillCardItem::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    ClickEvent(GetNode(), Press::Shrinks).Subscribe(this, &UI_SkillCardItem::OnClicked);
    return true;
}

void UI_SkillCardItem::SetInfo(SkillBase* skill) {
    _skill = skill;
    const Data::SkillData& row = skill->UpdateSkillData();
    GetImage(Objects::SkillImage).SetSprite(row.IconLabel);
    GetText(Objects::CardNameText).SetTextId(row.Name);
    GetText(Objects::SkillDescriptionText).SetTextId(row.Description);
    // The stars are those that the skill will have.
    LightStars(GetObject(Objects::Stars), skill->Level + 1);
    GetObject(Objects::EvolutionObject).SetActive(skill->Level + 1 == Define::MAX_SKILL_LEVEL);
}

void UI_SkillCardItem::OnClicked() {
    Managers::UI().ClosePopupUI();
    Hero().Skills->LevelUpSkill(_skill->SkillType);
}

bool UI_SkillSupportCardItem::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    ClickEvent(GetNode(), Press::Shrinks).Subscribe(this, &UI_SkillSupportCardItem::OnClickBuy);
    return true;
}

void UI_SkillSupportCardItem::SetInfo(SupportOffer supportSkill) {
    _supportSkilllData = std::move(supportSkill);
    const auto grade = EquipmentUIColors::Of(Support().SupportSkillGrade);
    GetImage(Objects::SupportSkillCardBackgroundImage).SetColor(grade.Name);
    GetImage(Objects::SupportSkillImage).SetSprite(Support().IconLabel);
    GetText(Objects::SupportCardNameText).SetColor(grade.InkName());
    GetText(Objects::SupportCardNameText).SetTextId(Support().Name);
    GetText(Objects::SupportSkillDescriptionText).SetTextId(Support().Description);
}

void UI_SkillSupportCardItem::OnClickBuy() {
    Managers::Sound().Play(Define::Sound::Effect, "Click");
    Managers::UI().ClosePopupUI();
    SkillBook& book = *Hero().Skills;
    std::erase(book.LockedSupportSkills, _supportSkilllData);
    _supportSkilllData->IsLocked = true;
    book.AddSupportSkill(*_supportSkilllData);
}
