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

// Leaving takes the whole body and returning only half of it, so that walking along the edge is not hit after hit.
void SaftyZoneController::OnPhysicsStep() {
    PlayerController* player = Managers::Game().Player;
    if (!player)
        return;
    const float beyondEdge = Distance(player->CenterPosition(), Position()) - Radius();
    if (beyondEdge > player->ColliderRadius() && !_coDotDamage.IsRunning()) {
        _coDotDamage = StartRoutine(CoStartDotDamage());
    } else if (beyondEdge <= 0 && _coDotDamage.IsRunning()) {
        _coDotDamage.Stop();
        player->OnSafetyZoneEnter();
    }
}

Routine SaftyZoneController::CoStartDotDamage() {
    while (PlayerController* player = Managers::Game().Player) {
        player->OnSafetyZoneExit(this);
        co_await Wait::Seconds(1);
    }
}
