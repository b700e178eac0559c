#include "battle/creatures/PlayerController.h"
#include "battle/skills/SkillBook.h"
#include "data/DataManager.h"
#include "data/Util.h"
#include "framework/Managers.h"
#include "state/GameManager.h"

namespace {

using Grade = Define::EquipmentGrade;

// The first two DNA upgrades have effects of their own instead of a support skill.
constexpr size_t WEAPON_LEVEL_UPGRADE = 0;
constexpr size_t CARD_REFRESH_UPGRADE = 1;
constexpr int UPGRADED_REFRESH_COUNT = 2;

// The character levels at which its six support skills come.
constexpr std::array SUPPORT_LEVELS{21, 41, 61, 81, 100, 120};

bool HasDnaUpgrade(size_t index) {
    const auto& upgrades = Managers::Game().UserDNAUpgrades;
    return index < upgrades.size() && upgrades[index].IsUpgraded;
}

void AddSupport(SkillBook& book, int id) {
    if (auto* row = Managers::Data().SupportSkillDic.Find(id))
        book.AddSupportSkill(*row);
}

void AddWeaponSkill(SkillBook& book, int skillId) {
    const Define::SkillType type = Util::GetSkillTypeFromInt(skillId);
    if (type == Define::SkillType::None)
        return;
    book.AddSkill(type, skillId);
    book.LevelUpSkill(type);
    if (HasDnaUpgrade(WEAPON_LEVEL_UPGRADE))
        book.LevelUpSkill(type);
}

// An item gives the skill of its own grade and those of all below it.
void AddEquipmentSupports(SkillBook& book, const Data::EquipmentData& item) {
    const std::array<std::pair<Grade, int>, 5> skills{{{Grade::Uncommon, item.UncommonGradeSkill},
                                                       {Grade::Rare, item.RareGradeSkill},
                                                       {Grade::Epic, item.EpicGradeSkill},
                                                       {Grade::Legendary, item.LegendaryGradeSkill},
                                                       {Grade::Mythic, item.MythicGradeSkill}}};
    for (const auto& [grade, id] : skills)
        if (item.EquipmentGrade >= grade)
            AddSupport(book, id);
}

void AddCharacterSupports(SkillBook& book, const Character& character) {
    for (size_t i = 0; i < character.LevelSupportSkill.size() && i < SUPPORT_LEVELS.size(); ++i)
        if (character.Level >= SUPPORT_LEVELS[i])
            AddSupport(book, character.LevelSupportSkill[i]);
    for (int i = 0; i < std::ssize(character.EvolutionSupportSkill) && i < character.Star; ++i)
        AddSupport(book, character.EvolutionSupportSkill[i]);
}

} // namespace

void PlayerController::InitSkill() {
    CreatureController::InitSkill();
    GameManager& game = Managers::Game();
    if (HasDnaUpgrade(CARD_REFRESH_UPGRADE))
        Stats().SkillRefreshCount = UPGRADED_REFRESH_COUNT;

    const EquipmentPtr weapon = game.Equipped(Define::EquipmentType::Weapon);
    if (!weapon || !weapon->EquipmentData)
        return;
    AddWeaponSkill(*Skills, weapon->EquipmentData->BasicSkill);
    for (const auto& [slot, item] : game.EquippedEquipments)
        if (item && item->EquipmentData)
            AddEquipmentSupports(*Skills, *item->EquipmentData);

    const auto character = game.CurrentCharacter();
    AddCharacterSupports(*Skills, *character);
    character->SetActiveSkill(character->Star);
    for (const auto& upgrade : game.UserDNAUpgrades)
        if (upgrade.IsUpgraded)
            AddSupport(*Skills, upgrade.UserDNAUpgradeSkill);
}

// The supports come first, so that each skill has its bonus from the start. Their rates are in the snapshot already.
void PlayerController::LoadSkill() {
    ContinueData snapshot = Stats();
    for (Data::SupportSkillData& support : snapshot.SavedSupportSkill)
        Skills->AddSupportSkill(support, true);
    for (const auto& [type, level] : snapshot.SavedBattleSkill)
        Skills->LoadSkill(type, level);
    // The soul shop's locks were saved only as flags on its offers.
    for (const SupportOffer& offer : snapshot.SoulShopList)
        if (offer->IsLocked && !offer->IsPurchased)
            Skills->LockedSupportSkills.push_back(offer);
}
