#include "battle/arena/SaftyZoneController.h"

#include "battle/creatures/PlayerController.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "framework/Managers.h"
#include "state/GameManager.h"

REGISTER_COMPONENT(SaftyZoneController);

void SaftyZoneController::Configure(const Markup& markup) {
    markup.Read("radius", _radius);
}

// The player's body leaves the area when it no longer overlaps it at all, and is back as soon as any of it does.
void SaftyZoneController::OnPhysicsStep() {
    PlayerController* player = Managers::Game().Player;
    if (!player)
        return;
    const float beyondEdge = Distance(player->CenterPosition(), Position()) - Radius();
    const bool isOverlapping = beyondEdge < player->ColliderRadius();
    if (std::exchange(_isOverlapping, isOverlapping) == isOverlapping)
        return;
    if (isOverlapping) {
        _coDotDamage.Stop();
        player->OnSafetyZoneEnter();
    } else {
        player->OnSafetyZoneExit(this);
        if (!_coDotDamage.IsRunning())
            _coDotDamage = StartRoutine(CoStartDotDamage());
    }
}

Routine SaftyZoneController::CoStartDotDamage() {
    for (;;) {
        co_await Wait::Seconds(1);
        if (PlayerController* player = Managers::Game().Player)
            player->OnSafetyZoneExit(this);
    }
}
