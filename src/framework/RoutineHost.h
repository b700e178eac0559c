#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Task.h"

// Runs the routines of plain objects, on a hidden node that survives scene changes.
namespace RoutineHost {

RoutineHandle StartRoutine(Routine routine);

// Lets a task wait as a routine does:  auto pause = RoutineHost::Delay(Wait::Seconds(1));  co_await pause;
Task<> Delay(Wait wait);

} // namespace RoutineHost
