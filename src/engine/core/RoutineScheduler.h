#pragma once

#include "engine/core/Routine.h"

#include <cstdint>
#include <vector>

// One started routine, with the routines it is awaiting.
struct RoutineRun {
    Routine Root;
    // The innermost frame, which is the one to resume.
    Routine::Frame Current;
    Wait::Kind WaitsFor = Wait::Kind::RealTime;
    double WakeTime = 0;
    int64_t WaitFrame = 0;
    std::shared_ptr<const TaskStatus> AwaitedTask;
    bool IsExecuting = false;
    bool HasEnded = false;
};

// Resumes routines when their waits are over, in the order they were started.
class RoutineScheduler {
public:
    enum class Moment { AfterPhysicsStep, AfterFrame, EndOfFrame };

    // Takes the routine in without running it, so that its owner can note the handle before the first Step.
    std::shared_ptr<RoutineRun> Add(Routine routine);
    static void Step(RoutineRun& run);
    void Resume(Moment moment);

private:
    std::vector<std::shared_ptr<RoutineRun>> _runs;
};
