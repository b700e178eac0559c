/*
 * Derives a character's stats and skills from its creature row, and keeps the account's roster fit
 * for battle. SetInfo binds a record to a creature through DeriveStats and SetActiveSkill, while
 * LevelUp repeats the stats alone before it saves and sends. The free functions work on a whole
 * roster, changing the flags or the list they are given without saving.
 */
#include "state/Character.h"

#include "data/DataManager.h"
#include "state/GameManager.h"
#include "state/Saturate.h"
#include "state/SignedIn.h"
#include "state/UserUpgradeManager.h"

// DeriveStats must come first, as it fetches the row that the icon and the skills are copied from.
// Level and Star are read from the record, so they must be set before this call.
void Character::SetInfo(int key) {
    DataId = key;
    DeriveStats();
    Icon = Data.IconLabel;
    LevelSupportSkill = Data.LevelPassiveSkill;
    EvolutionSupportSkill = Data.EvolutionPassiveSkill;
    EvolutionActivieSkill = Data.EvolutionActiveSkill;
    SetActiveSkill(Star);
}

void Character::DeriveStats() {
    // The fresh copy discards upgrades added earlier, which is what keeps them from adding up.
    Data = Managers::Data().CreatureDic.At(DataId);
    Managers::UserUpgrade().UserUpgradeToPlayer(Data);
    const auto level = static_cast<float>(Level);
    // The rate applies to base and bonus together: 100 with a bonus of 10 at level 5 and a rate of
    // 2 gives (100 + 50) * 2 = 300.
    MaxHp = WholePart((Data.MaxHp + Data.MaxHpBonus * level) * Data.HpRate);
    Atk = WholePart(Data.Atk + Data.AtkBonus * level * Data.AtkRate);
    Def = WholePart(Data.Def);
    MoveSpeed = Data.MoveSpeed * Data.MoveSpeedRate;
}

void Character::SetActiveSkill(int star) {
    // Every count of stars has the skill of the last evolution reached, so that a character bound afresh from its
    // stars alone, as the server's records give it, has its skill too.
    const size_t slot = star >= 6 ? 3 : star >= 3 ? 2 : star >= 1 ? 1 : 0;
    const auto& skills = Data.EvolutionActiveSkill;
    // A list that is too short or a skill missing from the table leaves the character without an
    // active skill.
    const auto* row = slot < skills.size() ? Managers::Data().SkillDic.Find(skills[slot]) : nullptr;
    ActiveSkillData = row ? std::optional(*row) : std::nullopt;
}

void Character::LevelUp() {
    if (Level >= Managers::Game().UserLevel)
        return;
    ++Level;
    // Only the stats follow the level; the icon and the skills stay as they were bound.
    DeriveStats();
    Managers::Game().SaveGame();
    if (WebManager* web = WebIfSignedIn())
        web->CharacterUpdateFromWebServerDB(*this);
}

bool KeepOneCurrent(const std::vector<std::shared_ptr<Character>>& roster) {
    // Pairs compare by their first part, so being current outweighs being unlocked. Among equals
    // max_element takes the first.
    const auto claim = [](const auto& each) { return std::pair(each->isCurrentCharacter, each->isActivityCharacter); };
    const auto chosen = std::max_element(roster.begin(), roster.end(),
                                         [&](const auto& a, const auto& b) { return claim(a) < claim(b); });
    bool wasSound = true;
    // An empty roster skips this loop, so `chosen` is not dereferenced and the result is true.
    for (const auto& character : roster) {
        const bool isChosen = character == *chosen;
        wasSound &= std::exchange(character->isCurrentCharacter, isChosen) == isChosen;
    }
    return wasSound;
}

bool IsWarden(int dataId) {
    // An id that the table lacks is no warden.
    const auto* row = Managers::Data().CreatureDic.Find(dataId);
    return row && row->ModelLabel == WARDEN_TEMPLATE;
}

void LeaveOutNonWardens(std::vector<std::shared_ptr<Character>>& roster, std::string_view source) {
    std::erase_if(roster, [source](const auto& character) {
        if (IsWarden(character->DataId))
            return false;
        Log::Error("The {} has a character that is no warden, which is left out: {}", source, character->DataId);
        return true;
    });
}
