#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

class TaskStatus;
struct RoutineRun;

// A coroutine that a component starts (Component::StartRoutine). Its first step runs at once, and it stops wherever
// it stands when the node is hidden or destroyed. It can await a Wait, another Routine or a Task. Take parameters by
// value, and do not write one as a capturing lambda. An exception is logged and ends only this routine.
//     Routine Door::CoClose() { co_await Wait::Seconds(2); Close(); }
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }
        void WaitFor(std::shared_ptr<const TaskStatus> task);

        RoutineRun* Run = nullptr;
        Frame Caller;
        std::exception_ptr Error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame)
            _frame.destroy();
    }

    bool await_ready() const { return !_frame; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RoutineScheduler;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

// What a routine can wait for. A wait for time always lasts at least until the next frame.
struct Wait : std::suspend_always {
    enum class Kind { GameTime, RealTime, PhysicsStep, EndOfFrame };

    static Wait Frame() { return RealSeconds(0); }
    static Wait Seconds(float seconds) { return {{}, Kind::GameTime, seconds}; }
    static Wait RealSeconds(float seconds) { return {{}, Kind::RealTime, seconds}; }
    static Wait PhysicsStep() { return {{}, Kind::PhysicsStep}; }
    static Wait EndOfFrame() { return {{}, Kind::EndOfFrame}; }

    void await_suspend(Routine::Frame frame) const;

    Kind For = Kind::RealTime;
    float Duration = 0;
};

// Refers to a started routine. An empty handle, or one whose routine has ended, does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> _run;
};
