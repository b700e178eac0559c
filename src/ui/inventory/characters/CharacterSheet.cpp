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

constexpr int EFFECT_COUNT = 6;
// The stars at which the active skill takes its next form.
constexpr int SKILL_STARS[] = {1, 3, 6};

template <class Row>
const Row* RowAt(const OrderedMap<int, Row>& table, const std::vector<int>& ids, int index) {
    return index < std::ssize(ids) ? table.Find(ids[index]) : nullptr;
}

std::string EffectText(const std::vector<int>& supportSkills, int index) {
    const auto* skill = RowAt(Managers::Data().SupportSkillDic, supportSkills, index);
    return skill ? Managers::GetText(skill->Description) : "";
}

} // namespace

Label& CharacterSheet::Text(std::string_view name) {
    return GetNode().Require<Label>(name);
}

Node& CharacterSheet::Numbered(std::string_view name, int number) {
    return GetNode().Require(fmt::format("{}_{}", name, number));
}

void CharacterSheet::Show(const Character& character) {
    GetNode().Require<Image>("CharacterImage").SetSprite(character.Data.IconLabel);
    Text("CharacterNameValueText").SetTextId(character.Data.DescriptionTextID);
    Text("CharacterLevelValueText").SetText(fmt::format("{}/{} ", character.Level, Managers::Game().UserLevel));
    Text("AttackValueText").SetText(std::to_string(character.Atk));
    Text("HealthValueText").SetText(std::to_string(character.MaxHp));
    if (character.ActiveSkillData) {
        Text("SkillNameText").SetTextId(character.ActiveSkillData->Name);
        Text("SkillDescriptionText").SetTextId(character.ActiveSkillData->Description);
    }
    ShowProfile(character);
    ShowLevelEffects(character);
    ShowStars(character);
}

void CharacterSheet::ShowProfile(const Character& character) {
    const Data::CreatureData& row = character.Data;
    Text("CharacterBelongValueText").SetTextId(row.Belong);
    Text("CharacterPositionValueText").SetTextId(row.Position);
    Text("CharacterClublValueText").SetTextId(row.Club);
    Text("CharacterHobbyValueText").SetTextId(row.Hobby);
    Text("CharacterGrandeValueText").SetTextId(row.Attribute);
    Text("CharacterHeightValueText").SetText(std::to_string(row.Height));
    Text("CharacterAgeValueText").SetText(std::to_string(row.Age));
    Text("CharacterBithDayValueText").SetText(row.BithDay);
}

void CharacterSheet::ShowLevelEffects(const Character& character) {
    for (int n = 1; n <= EFFECT_COUNT; ++n) {
        Numbered("LevelEffectDescriptionValueText", n)
            .Get<Label>()
            ->SetText(EffectText(character.Data.LevelPassiveSkill, n - 1));
        Numbered("LevelEffectUnlock", n).SetActive(character.Level < n * CharacterGrowth::LEVELS_PER_EFFECT);
    }
}

void CharacterSheet::ShowStars(const Character& character) {
    const auto description = [this](int star) -> Label& {
        return *Numbered("UpgradeDescriptionValueText", star).Get<Label>();
    };
    for (int star = 1; star <= EFFECT_COUNT; ++star) {
        description(star).SetText(EffectText(character.Data.EvolutionPassiveSkill, star - 1));
        Numbered("EvolutonEffectUnlock", star).SetActive(character.Star < star);
        Numbered("StarOn", star - 1).SetActive(character.Star >= star);
    }
    for (int form = 1; int star : SKILL_STARS) {
        Numbered("LockChracterSkillBgImage", form).SetActive(character.Star < star);
        if (const auto* skill = RowAt(Managers::Data().SkillDic, character.Data.EvolutionActiveSkill, form)) {
            Numbered("ChracterSkillImage", form).Get<Image>()->SetSprite(skill->IconLabel);
            description(star).SetText(description(star).Text() + "\n[스킬] " + Managers::GetText(skill->Description));
        }
        ++form;
    }
}
