#include "battle/ui/LevelUpCards.h"

#include "battle/skills/Hero.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillBook.h"
#include "battle/ui/Stars.h"
#include "data/Util.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"

REGISTER_COMPONENT(UI_SkillCardItem);
REGISTER_COMPONENT(UI_SkillSupportCardItem);

namespace {

Color GradeColor(Define::SupportSkillGrade grade) {
    using enum Define::SupportSkillGrade;
    switch (grade) {
    case Common: return Util::HexToColor("A2A2A2");
    case Uncommon: return Util::HexToColor("57FF0B");
    case Rare: return Util::HexToColor("2471E0");
    case Epic: return Util::HexToColor("9F37F2");
    case Legend: return Util::HexToColor("F67B09");
    default: return Colors::WHITE;
    }
}

} // namespace

bool UI_SkillCardItem::Init() {
    if (!UI_Base::Init())
        return false;
    BindText<Texts>();
    BindImage<Images>();
    ClickEvent(GetNode(), Press::Shrinks).Subscribe(this, &UI_SkillCardItem::OnClicked);
    return true;
}

void UI_SkillCardItem::SetInfo(SkillBase* skill) {
    _skill = skill;
    const Data::SkillData& row = skill->UpdateSkillData();
    GetImage(Images::SkillImage).SetSprite(row.IconLabel);
    GetText(Texts::CardNameText).SetTextId(row.Name);
    GetText(Texts::SkillDescriptionText).SetTextId(row.Description);
    // The stars are those that the skill will have.
    LightStars([this](Images star) -> Node& { return GetObject(star); }, Images::StarOn_0, skill->Level + 1);
}

// Of two hands dealt at once the lower one was dealt before the upper was taken, and what the upper gave may have put
// its card beyond the rules of a hand: a seventh skill, a level past the last, or an evolution without its support
// skill. Taking such a card then raises nothing.
void UI_SkillCardItem::OnClicked() {
    Managers::UI().ClosePopupUI();
    if (Hero().Skills->MayLevelUpSkill(*_skill))
        Hero().Skills->LevelUpSkill(_skill->SkillType);
}

bool UI_SkillSupportCardItem::Init() {
    if (!UI_Base::Init())
        return false;
    BindText<Texts>();
    BindImage<Images>();
    ClickEvent(GetNode(), Press::Shrinks).Subscribe(this, &UI_SkillSupportCardItem::OnClickBuy);
    return true;
}

void UI_SkillSupportCardItem::SetInfo(SupportOffer supportSkill) {
    _supportSkilllData = std::move(supportSkill);
    const Color grade = GradeColor(Support().SupportSkillGrade);
    GetImage(Images::SupportSkillCardBackgroundImage).SetColor(grade);
    GetText(Texts::SupportCardNameText).SetColor(grade);
    Refresh();
}

void UI_SkillSupportCardItem::Refresh() {
    GetText(Texts::SupportCardNameText).SetTextId(Support().Name);
    GetText(Texts::SupportSkillDescriptionText).SetTextId(Support().Description);
    GetText(Texts::SoulValueText).SetText(fmt::format("{}", Support().Price));
    GetImage(Images::SupportSkillImage).SetSprite(Support().IconLabel);
    GetImage(Images::SupportCardSoulImage).SetSprite(Support().IconLabel);
}

// Like a skill card of a lower hand, a support card there may have lost its slot, or its row may be in one already.
void UI_SkillSupportCardItem::OnClickBuy() {
    Managers::Sound().Play(Define::Sound::Effect, "Click");
    Managers::UI().ClosePopupUI();
    SkillBook& book = *Hero().Skills;
    if (!book.MayTakeSupportSkill(Support()))
        return;
    // A locked offer of the soul shop may be dealt here. Once it holds a slot it is no offer, and a lock would bring it
    // back. A healing holds none and may be dealt again, so it keeps its lock.
    if (SkillBook::HoldsSlot(Support()))
        std::erase(book.LockedSupportSkills, _supportSkilllData);
    _supportSkilllData->IsLocked = true;
    book.AddSupportSkill(*_supportSkilllData);
}
