/*
 * Resumes coroutines at set moments of the frame once their wait is over. Each run keeps its
 * outermost coroutine in Root and the one to resume next in Current. Awaiting a Wait stores its
 * conditions in the run, where IsDue reads them; awaiting another Routine moves Current to that
 * one, and its end moves Current back.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"

namespace {

// Sixty frames of 1/60 s must count as a second, whichever way their sum was rounded.
constexpr double TOLERANCE = 1e-5;

double Now(Wait::Kind kind) {
    return kind == Wait::Kind::GameTime ? Clock::Time() : Clock::RealTime();
}

bool IsDue(const RoutineRun& run, RoutineScheduler::Moment moment) {
    using Moment = RoutineScheduler::Moment;
    if (run.WaitsFor == Wait::Kind::PhysicsStep)
        return moment == Moment::AfterPhysicsStep;
    if (run.WaitsFor == Wait::Kind::EndOfFrame)
        return moment == Moment::EndOfFrame;
    // The frame check makes even a wait of zero seconds last until the next frame.
    return moment == Moment::AfterFrame && run.WaitFrame < Clock::Frame() &&
           Now(run.WaitsFor) + TOLERANCE >= run.WakeTime && (!run.AwaitedTask || run.AwaitedTask->IsDone());
}

} // namespace

std::shared_ptr<RoutineRun> RoutineScheduler::Add(Routine routine) {
    auto run = std::make_shared<RoutineRun>();
    // Taken before the move below, which empties `routine`.
    run->Current = routine._frame;
    run->Current.promise().Run = run.get();
    run->Root = std::move(routine);
    _runs.push_back(run);
    return run;
}

void RoutineScheduler::Step(RoutineRun& run) {
    // Cleared before resuming, because the coroutine may set its next task during this step.
    run.AwaitedTask.reset();
    run.IsExecuting = true;
    run.Current.resume();
    run.IsExecuting = false;
    if (run.Root._frame.done()) {
        run.HasEnded = true;
        // await_resume rethrows what the routine ended with, so that Guard can log it.
        Log::Guard("routine", [&] { run.Root.await_resume(); });
    }
    if (run.HasEnded)
        run.Root = {};
}

void RoutineScheduler::Resume(Moment moment) {
    // Routines started along the way have had their first step, and are left for the next pass.
    for (size_t i = 0, count = _runs.size(); i < count; ++i)
        if (RoutineRun& run = *_runs[i]; !run.HasEnded && IsDue(run, moment))
            Step(run);
    if (moment == Moment::EndOfFrame)
        std::erase_if(_runs, [](const auto& run) { return run->HasEnded; });
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame frame) const noexcept {
    const promise_type& promise = frame.promise();
    // The outermost routine has no caller, and a stopped one must not go on; both return control
    // to Step.
    if (!promise.Caller || promise.Run->HasEnded)
        return std::noop_coroutine();
    return promise.Run->Current = promise.Caller;
}

void Routine::promise_type::WaitFor(std::shared_ptr<const TaskStatus> task) {
    // A task wait is a zero-length frame wait with one more condition, so a finished task still
    // costs a frame.
    Wait::Frame().await_suspend(Frame::from_promise(*this));
    Run->AwaitedTask = std::move(task);
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    RoutineRun* run = caller.promise().Run;
    if (run->HasEnded)
        return std::noop_coroutine();
    _frame.promise().Run = run;
    _frame.promise().Caller = caller;
    // Returning the frame starts the inner routine at once, within the same step.
    return run->Current = _frame;
}

// Rethrows in the awaiting routine, so an exception climbs from caller to caller.
void Routine::await_resume() const {
    if (_frame && _frame.promise().Error)
        std::rethrow_exception(_frame.promise().Error);
}

void Wait::await_suspend(Routine::Frame frame) const {
    RoutineRun& run = *frame.promise().Run;
    run.WaitsFor = For;
    run.WakeTime = Now(For) + Duration;
    run.WaitFrame = Clock::Frame();
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && !run->HasEnded;
}

void RoutineHandle::Stop() const {
    const auto run = _run.lock();
    if (!run || run->HasEnded)
        return;
    // A coroutine must not be destroyed while it runs. If it stops itself, the flag is enough:
    // Step frees the frame once control is back.
    run->HasEnded = true;
    if (!run->IsExecuting)
        run->Root = {};
}
