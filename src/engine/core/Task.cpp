#include "engine/core/Task.h"

#include "engine/core/Log.h"

#include <utility>

TaskStatus::~TaskStatus() {
    if (_error && !_wasRethrown)
        Log::Exception("task", _error);
}

void TaskStatus::AddWaiter(std::coroutine_handle<> waiter) {
    if (_isAbandoned)
        waiter.destroy();
    else
        _waiters.push_back(waiter);
}

void TaskStatus::RethrowFailure() {
    if (!_error)
        return;
    _wasRethrown = true;
    std::rethrow_exception(_error);
}

void TaskStatus::Finish() {
    _isDone = true;
    for (const auto waiter : std::exchange(_waiters, {}))
        waiter.resume();
}

void TaskStatus::Abandon() {
    if (_isDone)
        return;
    _isAbandoned = true;
    for (const auto waiter : std::exchange(_waiters, {}))
        waiter.destroy();
}
