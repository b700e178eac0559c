#pragma once

#include <cstdint>

// Game time and real time, in seconds. Both move only when the world runs a frame, so a test that feeds the frames
// owns the time. Game time is real time multiplied by the time scale.
class Clock {
public:
    static constexpr float PHYSICS_STEP = 0.02f;

    static double Time() { return _now.Time; }
    static double RealTime() { return _now.RealTime; }
    // The game time that this frame covers; inside a physics step, the length of the step.
    static float Delta() { return _now.InPhysicsStep ? PHYSICS_STEP : _now.Delta; }
    static float RealDelta() { return _now.RealDelta; }
    static int64_t Frame() { return _now.Frame; }
    // How far game time has run past the last physics step, from 0 to 1 of a step.
    static float StepFraction() { return static_cast<float>(_now.Unstepped / PHYSICS_STEP); }

    // A change takes effect from the next frame.
    static float TimeScale() { return _now.TimeScale; }
    static void SetTimeScale(float scale) { _now.TimeScale = scale; }

private:
    friend class World;

    struct State {
        double Time;
        double RealTime;
        double Unstepped;
        float Delta;
        float RealDelta;
        float TimeScale;
        int64_t Frame;
        bool InPhysicsStep;
    };

    static void Reset() { _now = {.TimeScale = 1}; }

    static void BeginFrame(float realDelta) {
        _now.RealDelta = realDelta;
        _now.Delta = realDelta * _now.TimeScale;
        _now.RealTime += realDelta;
        _now.Time += _now.Delta;
        _now.Unstepped += _now.Delta;
        ++_now.Frame;
    }

    // Enters the next physics step if the frame has room for one, and otherwise leaves the steps.
    static bool NextPhysicsStep() {
        _now.InPhysicsStep = _now.Unstepped >= PHYSICS_STEP;
        if (_now.InPhysicsStep)
            _now.Unstepped -= PHYSICS_STEP;
        return _now.InPhysicsStep;
    }

    static inline State _now{.TimeScale = 1};
};
