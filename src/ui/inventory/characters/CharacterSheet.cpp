/*
 * Writes one character's data into bound labels, images and lock objects. Show runs through all
 * the sections, and each reads the character afresh, so the sheet can be reused for another one.
 * Numbered widgets are reached by an offset from the first name of their enum, which ties the
 * loops here to the order and number of names in the header. Init must have bound them before
 * anything is shown.
 */
#include "ui/inventory/characters/CharacterSheet.h"

#include "data/DataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "state/GameManager.h"
#include "ui/inventory/characters/CharacterGrowth.h"

REGISTER_COMPONENT(CharacterSheet);

namespace {

// Serves both the level and the star effects. Each enum that the loops step through has six names,
// so a higher count would run past their ends.
constexpr int EFFECT_COUNT = 6;
// The stars at which the active skill takes its next form.
constexpr int SKILL_STARS[] = {1, 3, 6};

// Gives null both for an index past the end of the list and for an id that the table lacks, so a
// character with fewer effects needs no special case. The index must not be negative.
template <class Row>
const Row* RowAt(const OrderedMap<int, Row>& table, const std::vector<int>& ids, int index) {
    return index < std::ssize(ids) ? table.Find(ids[index]) : nullptr;
}

// A missing effect gives an empty text, which wipes what the previous character left in the label.
std::string EffectText(const std::vector<int>& supportSkills, int index) {
    const auto* skill = RowAt(Managers::Data().SupportSkillDic, supportSkills, index);
    return skill ? Managers::GetText(skill->Description) : "";
}

} // namespace

bool CharacterSheet::Init() {
    if (!UI_Base::Init())
        return false;
    BindText<Texts>();
    BindImage<Images>();
    BindText<LevelEffectTexts>();
    BindObject<LevelEffectLocks>();
    BindText<StarEffectTexts>();
    BindObject<StarEffectLocks>();
    BindObject<Stars>();
    BindObject<SkillLocks>();
    BindImage<SkillImages>();
    return true;
}

void CharacterSheet::Show(const Character& character, Stats stats) {
    GetImage(Images::CharacterImage).SetSprite(character.Data.IconLabel);
    GetText(Texts::CharacterNameValueText).SetTextId(character.Data.DescriptionTextID);
    GetText(Texts::CharacterLevelValueText).SetText(fmt::format("{}/{} ", character.Level, Managers::Game().UserLevel));
    ShowStats(character, stats);
    // Without an active skill, the two labels keep their last text.
    if (character.ActiveSkillData) {
        GetText(Texts::SkillNameText).SetTextId(character.ActiveSkillData->Name);
        GetText(Texts::SkillDescriptionText).SetTextId(character.ActiveSkillData->Description);
    }
    ShowProfile(character);
    ShowLevelEffects(character);
    ShowStars(character);
}

void CharacterSheet::ShowLevelAlone(const Character& character) {
    GetText(Texts::CharacterLevelValueText).SetText(std::to_string(character.Level));
}

// The table values leave the level out: an Atk of 100 with an AtkBonus of 20 reads 120, whatever
// the character's own Atk is.
void CharacterSheet::ShowStats(const Character& character, Stats stats) {
    const Data::CreatureData& row = character.Data;
    const bool isTable = stats == Stats::Table;
    GetText(Texts::AttackValueText)
        .SetText(isTable ? fmt::format("{}", row.Atk + row.AtkBonus) : std::to_string(character.Atk));
    GetText(Texts::HealthValueText)
        .SetText(isTable ? fmt::format("{}", row.MaxHp + row.MaxHpBonus) : std::to_string(character.MaxHp));
}

void CharacterSheet::ShowProfile(const Character& character) {
    const Data::CreatureData& row = character.Data;
    GetText(Texts::CharacterBelongValueText).SetTextId(row.Belong);
    GetText(Texts::CharacterPositionValueText).SetTextId(row.Position);
    GetText(Texts::CharacterClublValueText).SetTextId(row.Club);
    GetText(Texts::CharacterHobbyValueText).SetTextId(row.Hobby);
    GetText(Texts::CharacterGrandeValueText).SetTextId(row.Attribute);
    GetText(Texts::CharacterHeightValueText).SetText(std::to_string(row.Height));
    GetText(Texts::CharacterAgeValueText).SetText(std::to_string(row.Age));
    GetText(Texts::CharacterBithDayValueText).SetText(row.BithDay);
}

void CharacterSheet::ShowLevelEffects(const Character& character) {
    for (int n = 1; n <= EFFECT_COUNT; ++n) {
        GetText(EnumAt(LevelEffectTexts::LevelEffectDescriptionValueText_1, n - 1))
            .SetText(EffectText(character.Data.LevelPassiveSkill, n - 1));
        // The object is the lock, so it is on while the effect is closed. At level 45 the locks of
        // 20 and 40 are off, and those from 60 up are on.
        GetObject(EnumAt(LevelEffectLocks::LevelEffectUnlock_1, n - 1))
            .SetActive(character.Level < n * CharacterGrowth::LEVELS_PER_EFFECT);
    }
}

void CharacterSheet::ShowStars(const Character& character) {
    const auto description = [this](int star) -> Label& {
        return GetText(EnumAt(StarEffectTexts::UpgradeDescriptionValueText_1, star - 1));
    };
    // Stars count from 1 and the enums from 0, hence the star - 1. At star 3 the first three stars
    // are lit and the locks of 4 to 6 remain. This loop must come before the next, which adds to
    // the texts set here.
    for (int star = 1; star <= EFFECT_COUNT; ++star) {
        description(star).SetText(EffectText(character.Data.EvolutionPassiveSkill, star - 1));
        GetObject(EnumAt(StarEffectLocks::EvolutonEffectUnlock_1, star - 1)).SetActive(character.Star < star);
        GetObject(EnumAt(Stars::StarOn_0, star - 1)).SetActive(character.Star >= star);
    }
    for (int form = 0; int star : SKILL_STARS) {
        GetObject(EnumAt(SkillLocks::LockChracterSkillBgImage_1, form)).SetActive(character.Star < star);
        // The list's first entry is passed over: forms 0, 1 and 2 take entries 1, 2 and 3, and
        // belong to stars 1, 3 and 6.
        if (const auto* skill = RowAt(Managers::Data().SkillDic, character.Data.EvolutionActiveSkill, form + 1)) {
            GetImage(EnumAt(SkillImages::ChracterSkillImage_1, form)).SetSprite(skill->IconLabel);
            // Appended below the star's passive effect. The loop above has just reset the text, so
            // showing the sheet again doesn't pile up skill lines.
            description(star).SetText(description(star).Text() + "\n[스킬] " + Managers::GetText(skill->Description));
        }
        ++form;
    }
}
