#include "battle/Map.h"

#include "battle/BattleLayers.h"
#include "battle/arena/SaftyZoneController.h"
#include "battle/drops/GridController.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/tween/Tween.h"
#include "framework/Managers.h"
#include "state/GameManager.h"

REGISTER_COMPONENT(Map);

namespace {

// The ring's scale: it loses a step with each of the first waves, and creeps to its least late in a main stage.
constexpr float FIRST_SCALE = 20;
constexpr float SCALE_STEP = 2;
constexpr int LAST_STEPPED_WAVE = 7;
constexpr float STEP_SECONDS = 3;
constexpr float LEAST_SCALE = 3;
constexpr int FIRST_CREEPING_WAVE = 9;
constexpr float CREEP_SECONDS = 300;

} // namespace

void Map::Init() {
    BattleLayers::Install();
    Grid = &GetNode().GetOrAdd<GridController>();
    _safeZone = &GetNode().Require<SaftyZoneController>("Demarcation");
    Demarcation = &_safeZone->GetNode();
    Demarcation->LocalScale = Vec2(FIRST_SCALE);
    Managers::Game().CurrentMap = this;
}

float Map::SafeRadius() const {
    return _safeZone->Radius();
}

void Map::ChangeMapSize() {
    GameManager& game = Managers::Game();
    const int wave = game.BattleWaveIndex();
    if (wave <= LAST_STEPPED_WAVE) {
        Tween::KillAll(*Demarcation);
        Tween::Scale(*Demarcation, Vec2(FIRST_SCALE - SCALE_STEP * wave), STEP_SECONDS);
    } else if (game.ContinueInfo.WaveIndex >= FIRST_CREEPING_WAVE && !std::exchange(_isShrinking, true)) {
        // From wherever a step that was cut short by quick waves had got to.
        Tween::KillAll(*Demarcation);
        Tween::Scale(*Demarcation, Vec2(LEAST_SCALE), CREEP_SECONDS).SetEase(Ease::Linear);
    }
}

void Map::Configure(const Markup& markup) {
    markup.Read("size", MapSize);
    markup.Read("wall", _wall);
}
