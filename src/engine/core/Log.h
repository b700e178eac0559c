#pragma once

#include <exception>
#include <fmt/core.h>
#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Info, Warning, Error, Off };

// The program's log. Main thread only.
namespace Log {

void Write(LogLevel level, std::string_view line);

// Lines below this level are kept off the console. Listeners hear them all the same.
void SetConsoleLevel(LogLevel level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

void Exception(std::string_view where, const std::exception_ptr& error);

// Runs one flow of the program, so that an exception in it is logged and ends only that flow. Gives false if it did.
template <class Action>
bool Guard(std::string_view where, Action&& action) {
    try {
        action();
        return true;
    } catch (...) {
        Exception(where, std::current_exception());
        return false;
    }
}

// Hears every line for as long as it lives.
class Listener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit Listener(Callback callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Callback _callback;
};

} // namespace Log
