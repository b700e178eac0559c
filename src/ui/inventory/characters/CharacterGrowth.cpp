#include "ui/inventory/characters/CharacterGrowth.h"

#include "data/DataManager.h"
#include "state/GameManager.h"
#include "state/Saturate.h"
#include "state/SignedIn.h"

namespace CharacterGrowth {

namespace {

void Send(const Character& character) {
    if (WebManager* web = WebIfSignedIn())
        web->CharacterUpdateFromWebServerDB(character);
}

} // namespace

// A level that the tables have no step from, which the server may hold, costs nothing and goes no higher.
LevelCost CostOfNextLevel(const Character& character) {
    const auto* row = Managers::Data().CharacterLevelDataDic.Find(character.Level);
    return row ? LevelCost{row->UpgradeCost, row->UpgradeRequiredItems} : LevelCost{};
}

std::optional<LevelRefusal> CheckLevelUp(const Character& character) {
    const GameManager& game = Managers::Game();
    const LevelCost cost = CostOfNextLevel(character);
    if (game.Gold() < cost.Gold)
        return LevelRefusal::Gold;
    if (character.Level >= game.UserLevel || !Managers::Data().CharacterLevelDataDic.Contains(character.Level))
        return LevelRefusal::AccountLevel;
    if (game.ItemCount(ID_SOUL) < cost.Souls)
        return LevelRefusal::Souls;
    return std::nullopt;
}

std::optional<LevelRefusal> LevelUp(Character& character) {
    if (const auto refusal = CheckLevelUp(character))
        return refusal;
    const LevelCost cost = CostOfNextLevel(character);
    character.LevelUp();
    Managers::Game().AddGold(-int64_t{cost.Gold});
    if (WebManager* web = WebIfSignedIn())
        web->UserBasicUpdateFromWebServer();
    Managers::Game().RemovMaterialItem(ID_SOUL, cost.Souls);
    return std::nullopt;
}

int EvolutionItemsHeld(const Character& character) {
    return Managers::Game().ItemCount(character.Data.EvolutionItem);
}

int CostOfNextStar(const Character& character) {
    constexpr int ITEMS_PER_STAR = 20;
    return ToCount((int64_t{character.Star} + 1) * ITEMS_PER_STAR);
}

bool CanEvolve(const Character& character) {
    return character.isActivityCharacter && character.Star < MAX_STAR &&
           EvolutionItemsHeld(character) >= CostOfNextStar(character);
}

bool Evolve(Character& character) {
    if (!CanEvolve(character))
        return false;
    const int cost = CostOfNextStar(character);
    // A star of a new form changes the skill at once, so that the screen and the record sent show the new one.
    ++character.Star;
    character.SetActiveSkill(character.Star);
    Managers::Game().RemovMaterialItem(character.Data.EvolutionItem, cost);
    Send(character);
    return true;
}

bool CanUnlock(const Character& character) {
    return !character.isActivityCharacter && EvolutionItemsHeld(character) >= UNLOCK_PRICE;
}

bool Unlock(Character& character) {
    if (!CanUnlock(character))
        return false;
    character.isActivityCharacter = true;
    Managers::Game().RemovMaterialItem(character.Data.EvolutionItem, UNLOCK_PRICE);
    Send(character);
    return true;
}

void MakeCurrent(Character& character) {
    if (!character.isActivityCharacter)
        return;
    // Every character is sent as no longer chosen, then the new one as chosen. A sign-in puts right a roster that a
    // lost write left with none or two.
    for (const auto& each : Managers::Game().Characters) {
        each->isCurrentCharacter = false;
        Send(*each);
    }
    character.isCurrentCharacter = true;
    character.SetInfo(character.DataId);
    Send(character);
}

} // namespace CharacterGrowth
