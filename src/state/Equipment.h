#pragma once

#include "data/ItemData.h"

#include <memory>

class JsonReader;
class JsonValue;
class JsonWriter;

// One owned item. The owned list, the slots and the screens share it, and tell items apart by address.
class Equipment {
public:
    struct Refund {
        int Gold = 0;
        int Items = 0;
    };

    // Not owned and bound to no row, as the save file's reader needs it.
    Equipment();
    // A new owned item of level 1.
    explicit Equipment(std::string itemCode);

    // Binds the table's row. An unknown code leaves no row and no bonuses.
    void SetInfo(std::string itemCode);
    // The level is kept between 1 and the row's MaxLevel.
    void SetInfo(int level);
    // The caller takes the costs.
    void LevelUp();
    // Goes down to level 1 and says what the levels had cost. The caller grants it.
    Refund ResetToLevel1AndRefund();

    // Only for an item that has none; otherwise it warns.
    void SetClientId(std::string clientId);
    // Each ignores a value that is no id: empty, or not above 0.
    void ForceSetClientId(std::string clientId);
    void ConfirmServerId(int ownedEquipmentDbId);
    // The best identity there is: the server's, else the client's, else code and level.
    std::string IdentityKey() const;

    // These change only through the methods above.
    // The server's row; 0 until the server has named it, and again after a load.
    int OwnedEquipmentDbId = 0;
    std::string ClientId;
    std::string key;
    const Data::EquipmentData* EquipmentData = nullptr;
    int Level = 1;
    int AttackBonus = 0;
    int MaxHpBonus = 0;

    bool success = false;
    bool IsEquipped = false;
    bool IsOwned = false;
    // What the item's widget shows. An item is marked as new until it is confirmed.
    bool IsUpgradable = false;
    bool IsConfirmed = false;
    bool IsEquipmentSynthesizable = false;
    bool IsSelected = false;
    bool IsUnavailable = false;

    FIELDS(success, OwnedEquipmentDbId, ClientId, key, Level, AttackBonus, MaxHpBonus, IsEquipped, IsOwned,
           IsUpgradable, IsConfirmed, IsEquipmentSynthesizable, IsSelected, IsUnavailable);
    void WriteJson(JsonWriter& writer) const;
    void ReadJson(JsonReader& reader, const JsonValue& json);

private:
    void RecomputeBonuses();
};

using EquipmentPtr = std::shared_ptr<Equipment>;
