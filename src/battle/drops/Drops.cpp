/*
 * Gives each kind of drop its effect on arrival, while the way there is left to
 * DropItemController. The spawn functions take an object from the object manager and pass it its
 * data, which the drop holds until CompleteGetItem needs it. From there the effect goes on to the
 * player, the object manager, the game manager or a battle screen.
 */
#include "battle/drops/Drops.h"

#include "battle/BattleScreens.h"
#include "battle/ObjectManager.h"
#include "battle/creatures/PlayerController.h"
#include "battle/skills/Effect.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "state/GameManager.h"

REGISTER_COMPONENT(GemController);
REGISTER_COMPONENT(SoulController);
REGISTER_COMPONENT(PotionController);
REGISTER_COMPONENT(MagnetController);
REGISTER_COMPONENT(BombController);
REGISTER_COMPONENT(ItemController);
REGISTER_COMPONENT(EliteBoxController);

namespace {

void PlaySound(std::string_view key) {
    Managers::Sound().Play(Define::Sound::Effect, key);
}

ListedDropController* SpawnOfType(Define::DropItemType type, Vec2 position) {
    ObjectManager& objects = Managers::Object();
    switch (type) {
    case Define::DropItemType::Potion: return objects.Spawn<PotionController>(position);
    case Define::DropItemType::Magnet: return objects.Spawn<MagnetController>(position);
    case Define::DropItemType::DropBox: return objects.Spawn<EliteBoxController>(position);
    case Define::DropItemType::Bomb: return objects.Spawn<BombController>(position);
    case Define::DropItemType::Item: return objects.Spawn<ItemController>(position);
    }
    // A type outside the cases above ends here, and SpawnDrop then spawns nothing.
    return nullptr;
}

} // namespace

void SpawnGem(const GemInfo& info, Vec2 position) {
    if (auto* gem = Managers::Object().Spawn<GemController>(position))
        gem->SetInfo(info);
}

void SpawnDrop(const Data::DropItemData& row, Vec2 position) {
    if (ListedDropController* drop = SpawnOfType(row.DropItemType, position))
        drop->SetInfo(row);
}

// After backing off 1.5 units in 0.3 seconds, a gem flies at a constant 30 units a second, since
// no acceleration is given.
GemController::GemController()
    : DropItemController({.Type = Define::ObjectType::Gem,
                          .Reach = GEM_REACH,
                          .TakesBonus = true,
                          .Recoil = 1.5f,
                          .RecoilTime = 0.3f,
                          .Speed = 30,
                          .ArrivalDistance = 0.4f}) {}

void GemController::SetInfo(const GemInfo& info) {
    SetSprite(info.SpriteName, info.GemScale);
    _expAmount = info.ExpAmount;
}

void GemController::CompleteGetItem(PlayerController& player) {
    PlaySound(Random::Value() > 0.5f ? "ExpGet_01" : "ExpGet_02");
    // The bonus rate is the one in force on arrival, not when the gem fell. A gem of 10 at a rate
    // of 1.2 adds 12 to the running total, and SetExp handles any levels that this completes.
    player.SetExp(player.Exp() + _expAmount * player.Stats().ExpBonusRate);
}

SoulController::SoulController()
    : DropItemController({.Type = Define::ObjectType::Soul,
                          .Reach = GEM_REACH,
                          .TakesBonus = true,
                          .Recoil = 0.5f,
                          .RecoilTime = 0.4f,
                          .Speed = 17,
                          .Acceleration = 8.5f,
                          .ArrivalDistance = 0.4f}) {}

Vec2 SoulController::Destination() const {
    // The base class asks for this in each frame of the flight, so the soul follows the point if
    // it moves.
    return Managers::Game().SoulDestination;
}

void SoulController::CompleteGetItem(PlayerController& player) {
    PlaySound("SoulGet_01");
    // SetSoulCount rounds the sum, so fractions do not build up from soul to soul: a gain of 1.4
    // turns 10 into 11, and the next one makes it 12.
    player.SetSoulCount(player.SoulCount() + Define::STAGE_SOULCOUNT * player.Stats().SoulBonusRate);
}

void ListedDropController::SetInfo(const Data::DropItemData& row) {
    // The potion looks up its amount by this id on arrival, so SetInfo must run before the drop is
    // picked.
    _dataId = row.DataId;
    SetSprite(row.SpriteName);
}

void PotionController::CompleteGetItem(PlayerController& player) {
    player.Healing(Define::DicPotionAmount(_dataId));
}

void MagnetController::CompleteGetItem(PlayerController& player) {
    Effect::Play("MagnetPulse", player.CenterPosition());
    Managers::Object().CollectAllItems();
}

void BombController::CompleteGetItem(PlayerController& player) {
    Effect::Play("BombBlast", player.CenterPosition());
    Managers::Object().KillAllMonsters();
}

void ItemController::CompleteGetItem(PlayerController&) {
    Managers::Game().DoGacha(Define::GachaType::CommonGacha);
}

void EliteBoxController::Land() {
    // The base class has to run first, as it puts the box into the grid; without it the box could
    // never be picked.
    DropItemController::Land();
    PlaySound("Drop_Box");
}

void EliteBoxController::CompleteGetItem(PlayerController&) {
    BattleScreens::ShowEliteBox();
}
