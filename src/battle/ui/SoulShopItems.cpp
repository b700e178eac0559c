/*
 * Sells support skills for souls and shows skills as icons. A shop card holds a SupportOffer that
 * points at a record also reachable from the hero's skill book: buying and locking change the
 * book's LockedSupportSkills list, and Refresh reads price, sold mark and lock back from the
 * record. The two other widgets only display what they are given, except that an owned support
 * skill opens a tool tip when tapped.
 */
#include "battle/ui/SoulShopItems.h"

#include "battle/skills/Hero.h"
#include "battle/skills/SkillBook.h"
#include "battle/ui/Stars.h"
#include "data/EquipmentUIColors.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UI_ToolTipItem.h"

REGISTER_COMPONENT(UI_SupportCardItem);
REGISTER_COMPONENT(UI_SkillSlotItem);
REGISTER_COMPONENT(UI_SupportSkillItem);

bool SpendSouls(float price) {
    // An exact match is enough: 30 souls pay a price of 30 and leave 0, while 29 fail and stay
    // untouched.
    if (Hero().SoulCount() < price)
        return false;
    Hero().SetSoulCount(Hero().SoulCount() - price);
    return true;
}

bool UI_SupportCardItem::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    ClickEvent(GetNode(), Press::Shrinks).Subscribe(this, &UI_SupportCardItem::OnClickBuy);
    GetToggle(Objects::LockToggle).OnValueChanged.Subscribe(this, &UI_SupportCardItem::OnClickLockToggle);
    return true;
}

void UI_SupportCardItem::SetInfo(SupportOffer supportSkill) {
    // Stored first, because Support() dereferences it in the lines below and again in Refresh.
    _supportSkilllData = std::move(supportSkill);
    GetNode().LocalScale = Vec2(1);
    const auto colors = EquipmentUIColors::Of(Support().SupportSkillGrade);
    GetImage(Objects::SupportSkillCardBackgroundImage).SetColor(colors.Frame);
    GetImage(Objects::SupportSkillImage).SetSprite(Support().IconLabel);
    GetText(Objects::CardNameText).SetColor(colors.InkName());
    GetText(Objects::CardNameText).SetTextId(Support().Name);
    GetText(Objects::SkillDescriptionText).SetTextId(Support().Description);
    Refresh();
}

void UI_SupportCardItem::Refresh() {
    GetText(Objects::SoulValueText).SetText(fmt::format("{}", Support().Price));
    GetObject(Objects::SoldOutObject).SetActive(Support().IsPurchased);
    GetToggle(Objects::LockToggle).SetIsOn(Support().IsLocked, false);
}

void UI_SupportCardItem::OnClickBuy() {
    // The order matters: SpendSouls takes the souls as soon as it succeeds, so a skill that cannot
    // be learned has to be turned down before it is called.
    if (!SkillBook::CanLearnSkill(Support()) || !SpendSouls(Support().Price))
        return;
    Managers::Sound().Play(Define::Sound::Effect, "Click");
    SkillBook& book = *Hero().Skills;
    std::erase(book.LockedSupportSkills, _supportSkilllData);
    book.AddSupportSkill(*_supportSkilllData);
    Refresh();
}

// A sold offer keeps its lock as it is, and so does its toggle.
void UI_SupportCardItem::OnClickLockToggle(bool isOn) {
    Managers::Sound().PlayButtonClick();
    if (Support().IsPurchased)
        return GetToggle(Objects::LockToggle).SetIsOn(Support().IsLocked, false);
    _supportSkilllData->IsLocked = isOn;
    std::vector<SupportOffer>& locked = Hero().Skills->LockedSupportSkills;
    // Erasing before adding keeps one entry at most for this offer, even if the lock is switched
    // on twice. Unlocking is the erase alone, which does nothing if the offer is not listed.
    std::erase(locked, _supportSkilllData);
    if (isOn)
        locked.push_back(_supportSkilllData);
}

bool UI_SkillSlotItem::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<SkillLevelObjects>();
    BindImage<Images>();
    return true;
}

void UI_SkillSlotItem::SetUI(std::string_view iconLabel, int skillLevel) {
    GetImage(Images::BattleSkilIImage).SetSprite(iconLabel);
    // Level 3 lights SkillLevel_1 to SkillLevel_3 and turns the others off. The marks are reached
    // by counting on from SkillLevel_1, so their enumerators must stay in a row.
    LightStars([this](SkillLevelObjects mark) -> Node& { return GetObject(mark); }, SkillLevelObjects::SkillLevel_1,
               skillLevel);
}

bool UI_SupportSkillItem::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindEvent(Objects::SupportSkillButton, &UI_SupportSkillItem::OnClickSupportSkillItem);
    return true;
}

void UI_SupportSkillItem::SeteInfo(const Data::SupportSkillData& skill, Node& toolTipParent) {
    // The data is copied, so a later tap does not depend on the caller's record.
    _supportSkillData = skill;
    _makeSubItemParents = &toolTipParent;
    GetImage(Objects::SupportSkillImage).SetSprite(skill.IconLabel);
    GetImage(Objects::BackgroundImage).SetColor(EquipmentUIColors::Of(skill.SupportSkillGrade).Frame);
}

void UI_SupportSkillItem::OnClickSupportSkillItem() {
    Managers::Sound().PlayButtonClick();
    if (auto* toolTip = Managers::UI().MakeSubItem<UI_ToolTipItem>(*_makeSubItemParents))
        toolTip->SetInfo(_supportSkillData, GetRect(), RectTransform::Of(*_makeSubItemParents));
}
