/*
 * Turns elapsed time into eased values, steps and completions. AdvanceTo finishes the loops that
 * time has passed and plays the remainder through PlayLoop, which advances the steps in turn. The
 * outermost run is handed down so that killing it from a callback stops the whole nest.
 */
#include "engine/tween/TweenRun.h"

namespace {

// Six frames of 1/60 s must finish a tween of 0.1 s, whichever way their sum was rounded.
constexpr float TOLERANCE = 1e-5f;

} // namespace

void TweenRun::AdvanceTo(float time, const TweenRun& outermost) {
    const auto isStopped = [&] { return IsOver() || outermost.IsOver(); };
    const float played = time - Delay + TOLERANCE;
    if (played < 0 || isStopped())
        return;
    if (Begin && !Apply)
        Apply = Begin();

    // With Seconds 0.5, three loops and no delay, a jump to 1.2 plays two loops to their exact end
    // and leaves 0.2 s for the third.
    while (played >= Seconds * static_cast<float>(LoopsDone + 1)) {
        PlayLoop(Seconds, outermost);
        if (isStopped())
            return;
        if (++LoopsDone == Loops || Seconds <= 0) {
            IsComplete = true;
            if (Completion)
                Completion();
            return;
        }
        for (const Step& step : Steps)
            step.Run->Rewind();
    }
    PlayLoop(played - Seconds * static_cast<float>(LoopsDone), outermost);
}

void TweenRun::PlayLoop(float time, const TweenRun& outermost) {
    if (Apply) {
        const float t = Seconds > 0 ? time / Seconds : 1;
        const bool isGoingBack = LoopKind == Tween::Loop::Yoyo && LoopsDone % 2 == 1;
        Apply(Eased(Easing, isGoingBack ? 1 - t : t));
    }
    // Goes by index because a callback may insert steps and move the storage.
    for (size_t i = 0; i < Steps.size(); ++i)
        Steps[i].Run->AdvanceTo(time - Steps[i].At, outermost);
}

// Apply is kept, so a replayed step starts from the value it first read.
void TweenRun::Rewind() {
    IsComplete = false;
    LoopsDone = 0;
    for (const Step& step : Steps)
        step.Run->Rewind();
}
