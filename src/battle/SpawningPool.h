#pragma once

#include "engine/scene/Component.h"

// Sends in plain monsters without end or limit, as whichever wave is current says, until the run is over.
class SpawningPool : public Component {
public:
    // Only the first call counts.
    void StartSpawn();

private:
    Routine CoUpdateSpawningPool();

    bool _hasStarted = false;
};
