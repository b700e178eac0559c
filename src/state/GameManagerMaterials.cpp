// Currencies and materials.

#include "data/DataManager.h"
#include "engine/core/Random.h"
#include "state/GameManager.h"
#include "state/Saturate.h"
#include "state/SignedIn.h"
#include "state/TimeManager.h"

using namespace Define;

namespace {

// The rows before this one are the currencies and the scrolls.
constexpr int FIRST_RANDOM_MATERIAL_ROW = 11;
constexpr int RANDOM_MATERIAL_GRANTS = 5;
constexpr int RANDOM_MATERIAL_COUNT = 30;

// The codes a random equipment box can give, which are the common and uncommon rows of the whole
// equipment table. The list is rebuilt from the table on each call.
std::vector<std::string> RandomBoxContents() {
    std::vector<std::string> codes;
    for (const auto& [code, row] : Managers::Data().EquipDataDic)
        if (row.EquipmentGrade == EquipmentGrade::Common || row.EquipmentGrade == EquipmentGrade::Uncommon)
            codes.push_back(code);
    return codes;
}

// Both tests are ranges over the enum's order, so a value inserted between either pair of ends
// becomes an inventory item without any change here.
bool IsKeptInInventory(MaterialType type) {
    return (type >= MaterialType::WeaponScroll && type <= MaterialType::RandomScroll) ||
           (type >= MaterialType::CharacterLevelUpSoul && type <= MaterialType::CharacterEvolutionEnergy);
}

} // namespace

void GameManager::SetStamina(int64_t value) {
    SetBalance(GameData::Stamina, value);
}

// The amount may be negative. Whether stamina was full is read before the change, because the
// recharge interval starts only when the balance falls from full to below it. Spending again while
// already below full leaves the running interval alone.
void GameManager::AddStamina(int64_t amount) {
    const bool wasFull = Stamina() >= MAX_STAMINA;
    SetStamina(Stamina() + amount);
    if (wasFull && Stamina() < MAX_STAMINA)
        Managers::Time().RestartRecharge();
}

void GameManager::SetGold(int64_t value) {
    SetBalance(GameData::Gold, value);
}

void GameManager::SetDia(int64_t value) {
    SetBalance(GameData::Dia, value);
}

void GameManager::SetSoul(int64_t value) {
    SetBalance(GameData::Soul, value);
}

// Shared by the four balances above. A value below 0 is stored as 0, so spending more than is held
// empties the balance and is not refused here.
void GameManager::SetBalance(int& balance, int64_t value) {
    balance = ToCount(value);
    OnResourcesChagned.Raise();
}

int GameManager::ItemCount(int id) const {
    const int* count = ItemDictionary.Find(id);
    return count ? *count : 0;
}

void GameManager::AddMaterialItem(int id, int quantity) {
    if (id == ID_GOLD) {
        AddGold(quantity);
    } else if (id == ID_DIA) {
        AddDia(quantity);
    } else if (id == ID_STAMINA) {
        AddStamina(quantity);
    } else if (id == ID_EXP) {
        AddUserTotalExp(quantity);
    } else {
        // Read before the entry is written, since the assignment below creates it. A first season
        // pass therefore skips the level-up check, and a further one runs it.
        const bool wasHeld = ItemDictionary.Contains(id);
        const int count = AddCount(ItemCount(id), quantity);
        ItemDictionary[id] = count;
        if (id == ID_SEASONPASS && wasHeld)
            AddSeasonPassLevelupCheck();
        // The server is sent the new total, not the quantity added.
        if (WebManager* web = WebIfSignedIn())
            web->ItemUpdateFromWebServerDB({std::to_string(id), count});
    }
    SaveGame();
}

void GameManager::RemovMaterialItem(int id, int quantity) {
    int* held = ItemDictionary.Find(id);
    if (!held)
        return;
    // The count is copied out because the pointer must not be used once the entry is erased.
    // Removing 5 from a held 3 gives 0 and drops the entry.
    const int count = *held = ToCount(int64_t{*held} - quantity);
    if (count == 0)
        ItemDictionary.Erase(id);

    // Both requests are queued now, so that the delete cannot come after a later grant and wipe it out.
    if (WebManager* web = WebIfSignedIn()) {
        const WebManager::ItemData item{std::to_string(id), count};
        web->ItemUpdateFromWebServerDB(item);
        if (count == 0)
            web->ItemDeleteFromWebServerDB(item);
    }
    SaveGame();
}

// The row's type picks the destination, and a type that no branch names grants nothing. Only the
// inventory branch saves from here, through AddMaterialItem, so callers that need the rest on disk
// save afterwards.
void GameManager::ExchangeMaterial(const Data::MaterialData& material, int count) {
    const MaterialType type = material.MaterialType;
    if (type == MaterialType::Gold) {
        AddGold(count);
    } else if (type == MaterialType::Dia) {
        AddDia(count);
    } else if (type == MaterialType::Stamina) {
        AddStamina(count);
    } else if (IsKeptInInventory(type)) {
        AddMaterialItem(material.DataId, count);
    } else if (type == MaterialType::AllRandomEquipmentBox) {
        // The list is built once for all boxes. Each box is then a separate draw, so the same code
        // can come up twice.
        const auto codes = RandomBoxContents();
        for (int i = 0; i < count; ++i)
            AddEquipment(Random::Pick(codes));
    }
}

// Positions follow the table's order, so rows 0 to 10 are passed over. The draws are independent:
// a material picked twice comes to 60. The test for an empty list keeps Pick from being given
// nothing to choose from.
void GameManager::GenerateRandomMaterials() {
    std::vector<int> ids;
    for (int position = 0; const auto& [id, row] : Managers::Data().MaterialDic)
        if (position++ >= FIRST_RANDOM_MATERIAL_ROW)
            ids.push_back(id);
    for (int i = 0; i < RANDOM_MATERIAL_GRANTS && !ids.empty(); ++i)
        AddMaterialItem(Random::Pick(ids), RANDOM_MATERIAL_COUNT);
}
