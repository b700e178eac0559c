#pragma once

#include "engine/tween/Tween.h"

// The state behind a Tween handle. A sequence is a tween without a value of its own that has steps.
struct TweenRun {
    struct Step {
        float At;
        std::shared_ptr<TweenRun> Run;
    };

    // Plays forward to so many seconds after the tween's start. Time never goes back, except through Rewind.
    void AdvanceTo(float time, const TweenRun& outermost);
    bool IsOver() const { return IsKilled || IsComplete || !Target; }
    // Delay and loops included.
    float TotalSeconds() const { return Delay + Seconds * static_cast<float>(std::max(Loops, 1)); }

    Handle<const Object> Target;
    Tween::Begin Begin;
    std::function<void(float)> Apply;
    std::function<void()> Completion;
    std::vector<Step> Steps;
    float LastAppendAt = 0;

    float Seconds = 0;
    float Delay = 0;
    Ease Easing = Ease::OutQuad;
    int Loops = 1;
    Tween::Loop LoopKind = Tween::Loop::Restart;
    bool IsUnscaled = false;
    bool IsPaused = false;
    bool IsInSequence = false;

    float Elapsed = 0;
    int LoopsDone = 0;
    bool IsKilled = false;
    bool IsComplete = false;

private:
    void PlayLoop(float time, const TweenRun& outermost);
    void Rewind();
};
