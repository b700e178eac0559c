#pragma once

// The kinds of drop. Each names the pooled template that it is made from.

#include "battle/drops/DropItemController.h"
#include "state/GemInfo.h"

namespace Data {
struct DropItemData;
}

// Spawn the drop and set it up.
void SpawnGem(const GemInfo& info, Vec2 position);
void SpawnDrop(const Data::DropItemData& row, Vec2 position);

// Experience. It darts away from the player before it homes in.
class GemController : public DropItemController {
public:
    static constexpr std::string_view TEMPLATE = "ExpGem";

    GemController();
    void SetInfo(const GemInfo& info);
    int ExpAmount() const { return _expAmount; }

private:
    void CompleteGetItem(PlayerController& player) override;

    int _expAmount = 0;
};

// The run's currency. It flies to the soul gauge instead of the player.
class SoulController : public DropItemController {
public:
    static constexpr std::string_view TEMPLATE = "Soul";

    SoulController();

private:
    Vec2 Destination() const override;
    void CompleteGetItem(PlayerController& player) override;
};

// A drop that has a row in the table of drop items.
class ListedDropController : public DropItemController {
public:
    void SetInfo(const Data::DropItemData& row);

protected:
    using DropItemController::DropItemController;

    int _dataId = 0;
};

class PotionController : public ListedDropController {
public:
    static constexpr std::string_view TEMPLATE = "Potion";

    PotionController() : ListedDropController({Define::ObjectType::Potion, Define::POTION_COLLECT_DISTANCE}) {}

private:
    void CompleteGetItem(PlayerController& player) override;
};

// Collects every gem and soul.
class MagnetController : public ListedDropController {
public:
    static constexpr std::string_view TEMPLATE = "Magnet";

    MagnetController() : ListedDropController({Define::ObjectType::Magnet, Define::BOX_COLLECT_DISTANCE}) {}

private:
    void CompleteGetItem(PlayerController& player) override;
};

// Kills every plain monster.
class BombController : public ListedDropController {
public:
    static constexpr std::string_view TEMPLATE = "Bomb";

    BombController() : ListedDropController({Define::ObjectType::Bomb, Define::BOX_COLLECT_DISTANCE}) {}

private:
    void CompleteGetItem(PlayerController& player) override;
};

// A piece of equipment from the common chest's table.
class ItemController : public ListedDropController {
public:
    static constexpr std::string_view TEMPLATE = "Item";

    ItemController() : ListedDropController({Define::ObjectType::Item, Define::POTION_COLLECT_DISTANCE, true}) {}

private:
    void CompleteGetItem(PlayerController& player) override;
};

// An elite's box, which raises a skill.
class EliteBoxController : public ListedDropController {
public:
    static constexpr std::string_view TEMPLATE = "DropBox";

    EliteBoxController() : ListedDropController({Define::ObjectType::DropBox, Define::BOX_COLLECT_DISTANCE}) {}
    void Land() override;

private:
    void CompleteGetItem(PlayerController& player) override;
};
