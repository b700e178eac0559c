/*
 * Takes a drop from the floor to its effect. Land files it in the grid, GetItem takes it out again
 * and starts CoFly, and CoFly calls the subclass's CompleteGetItem before despawning the drop. The
 * grid handle doubles as the state: it is set only while the drop can be picked.
 */
#include "battle/drops/DropItemController.h"

#include "battle/Map.h"
#include "battle/ObjectManager.h"
#include "battle/creatures/PlayerController.h"
#include "battle/drops/DropSprite.h"
#include "battle/drops/GridController.h"
#include "engine/core/Clock.h"
#include "engine/render/Sprite.h"
#include "framework/Managers.h"
#include "state/GameManager.h"

void DropItemController::Land() {
    const Map& map = *Managers::Game().CurrentMap;
    // The position must be final before Add, because the grid files the drop by it.
    SetPosition(glm::clamp(Position(), map.Walkable().Min, map.Walkable().Max));
    _sprite->SetEnabled(false);
    _sprite->SpringUp();
    _grid = map.Grid;
    _grid->Add(*this, *_sprite);
}

void DropItemController::GetItem() {
    if (!_grid)
        return;
    // The drop leaves the grid before the flight moves it, since Remove looks in the cell of its
    // current position.
    LeaveGrid();
    _sprite->SetEnabled(true);
    StartRoutine(CoFly());
}

bool DropItemController::Init() {
    ObjectType = _kind.Type;
    _sprite = &GetNode().GetOrAdd<DropSprite>();
    _sprite->SortOrder = Define::SOUL_SORT_GETITEM;
    return BaseController::Init();
}

void DropItemController::OnHide() {
    LeaveGrid();
}

void DropItemController::SetSprite(std::string_view name, float scale) {
    _sprite->Picture = Sprite::Find(name);
    _sprite->Scale = scale;
}

Vec2 DropItemController::Destination() const {
    return Managers::Game().Player->PlayerCenterPos();
}

void DropItemController::LeaveGrid() {
    if (GridController* grid = std::exchange(_grid, nullptr))
        grid->Remove(*this);
}

// It moves in every frame rather than every physics step, since it has no body to be drawn between steps.
Routine DropItemController::CoFly() {
    const Vec2 start = Position();
    const Vec2 recoil = Normalized(start - Destination()) * _kind.Recoil;
    // A kind without a recoil time skips this loop, and with it the division by zero.
    for (float elapsed = 0; elapsed < _kind.RecoilTime;) {
        co_await Wait::Frame();
        elapsed += Clock::Delta();
        SetPosition(start + recoil * Clamp01(elapsed / _kind.RecoilTime));
    }

    // Nothing arrives while the battle stands still.
    float speed = _kind.Speed;
    // The destination is read anew in each frame, so a moving target is followed. A speed of 17
    // with an acceleration of 8.5 reaches 25.5 after one second.
    do {
        co_await Wait::Frame();
        speed += _kind.Acceleration * Clock::Delta();
        SetPosition(MoveTowards(Position(), Destination(), speed * Clock::Delta()));
    } while (Clock::Delta() == 0 || Distance(Position(), Destination()) >= _kind.ArrivalDistance);

    // What arrives after the run was settled belongs to no run.
    if (PlayerController& player = *Managers::Game().Player; !player.IsHalted())
        CompleteGetItem(player);
    Managers::Object().Despawn(this);
}
