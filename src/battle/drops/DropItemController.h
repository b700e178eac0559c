#pragma once

#include "battle/BaseController.h"

class DropSprite;
class GridController;
class PlayerController;

// Something on the floor for the player to collect. It lies in the arena's grid until it is picked, flies to its
// destination, takes effect there, once, and goes back to its pool. One that is hidden on the way grants nothing.
class DropItemController : public BaseController {
public:
    // The reach of gems and souls, before the player's bonus.
    static constexpr float GEM_REACH = 4;

    // Enters the arena's grid where it lies, or at the nearest place that the player can walk to.
    virtual void Land();
    // From how far a player with that collect bonus picks it.
    float Reach(float bonus) const { return _kind.Reach * (_kind.TakesBonus ? bonus : 1); }
    // Starts the flight, unless it has started.
    void GetItem();

    bool Init() override;
    void OnHide() override;

protected:
    struct Kind {
        Define::ObjectType Type;
        float Reach;
        bool TakesBonus = false;
        // It first backs away from its destination, so far in so many seconds.
        float Recoil = 0;
        float RecoilTime = 0;
        float Speed = 15;
        float Acceleration = 0;
        float ArrivalDistance = 1;
    };

    explicit DropItemController(const Kind& kind) : _kind(kind) {}

    void SetSprite(std::string_view name, float scale = 1);
    virtual Vec2 Destination() const;
    // The effect on arrival.
    virtual void CompleteGetItem(PlayerController& player) = 0;

private:
    void LeaveGrid();
    Routine CoFly();

    Kind _kind;
    DropSprite* _sprite = nullptr;
    // Empty once the drop is picked.
    Handle<GridController> _grid;
};
