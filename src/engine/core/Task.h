#pragma once

#include "engine/core/Object.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <variant>

// What a task's producer and its awaiters share.
class TaskStatus {
public:
    // Logs a failure that nobody awaited.
    ~TaskStatus();

    bool IsDone() const { return _isDone; }
    void AddWaiter(std::coroutine_handle<> waiter);
    void Fail(std::exception_ptr error) { _error = std::move(error); }
    void RethrowFailure();
    // Resumes the waiters.
    void Finish();
    // The result will never come, as when the program quits: the waiters end where they stand.
    void Abandon();

private:
    std::vector<std::coroutine_handle<>> _waiters;
    std::exception_ptr _error;
    bool _isDone = false;
    bool _isAbandoned = false;
    bool _wasRethrown = false;
};

template <class T>
struct TaskState : TaskStatus {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Value;
};

template <class T>
struct TaskReturn {
    std::shared_ptr<TaskState<T>> State = std::make_shared<TaskState<T>>();
    void return_value(T value) { State->Value.emplace(std::move(value)); }
};

template <>
struct TaskReturn<void> {
    std::shared_ptr<TaskState<void>> State = std::make_shared<TaskState<void>>();
    void return_void() {}
};

// A coroutine that waits for the outside world. It starts at once and always runs to its end, whether or not anyone
// keeps or awaits it. A task that is a member of an Object keeps that object's memory, and for a component its whole
// tree, until then: a purchase completes even when its screen has gone (IsDestroyed tells). An exception passes to
// whoever awaits the task, and is logged if nobody does.
//
// g++ 12 miscompiles temporaries and conditions around co_await. Take parameters by value, and name things first:
//     auto request = Send(packet);
//     auto answer = co_await request;
template <class T = void>
class Task {
public:
    struct promise_type : TaskReturn<T> {
        promise_type() = default;
        template <class Self, class... Args>
        explicit promise_type(Self& self, Args&...) {
            if constexpr (std::is_convertible_v<std::remove_reference_t<Self>*, const Object*>)
                _owner = static_cast<const Object&>(self).Pin();
        }
        ~promise_type() { _hasEnded ? this->State->Finish() : this->State->Abandon(); }

        Task get_return_object() { return Task(this->State); }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_never final_suspend() noexcept {
            _hasEnded = true;
            return {};
        }
        void unhandled_exception() { this->State->Fail(std::current_exception()); }

    private:
        std::shared_ptr<void> _owner;
        bool _hasEnded = false;
    };

    explicit Task(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}

    bool IsDone() const { return _state->IsDone(); }
    // The result of a task that is done.
    T Result() const {
        _state->RethrowFailure();
        if constexpr (!std::is_void_v<T>)
            return _state->Value.value();
    }

    bool await_ready() const { return IsDone(); }
    T await_resume() const { return Result(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        // A routine may be stopped while it waits, so it is polled by its scheduler instead of being called back.
        if constexpr (requires { waiter.promise().WaitFor(_state); })
            waiter.promise().WaitFor(_state);
        else
            _state->AddWaiter(waiter);
    }

private:
    std::shared_ptr<TaskState<T>> _state;
};

// Turns a callback into a task. Copies share one result; if the last copy goes without one, the task is abandoned.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_shared->State); }

    // Resumes whoever awaits the task before it returns. Only the first call counts.
    template <class... Args>
    void Complete(Args&&... value) const {
        const auto state = _shared->State;
        if (state->IsDone())
            return;
        state->Value.emplace(std::forward<Args>(value)...);
        state->Finish();
    }

private:
    struct Shared {
        std::shared_ptr<TaskState<T>> State = std::make_shared<TaskState<T>>();
        ~Shared() { State->Abandon(); }
    };

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};
