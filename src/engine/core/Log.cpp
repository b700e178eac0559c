/*
 * Passes each log line to the console, if its level is high enough, and to the registered
 * listeners. Both belong to one Output that is built on first use, so static constructors can log
 * as well.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <vector>

namespace {

struct Output {
    spdlog::logger Console{"duskring", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    LogLevel ConsoleLevel = LogLevel::Warning;
    std::vector<const Log::Listener::Callback*> Listeners;

    Output() { Console.set_pattern("%T %^%l%$ %v"); }
};

Output& TheOutput() {
    static Output output;
    return output;
}

} // namespace

namespace Log {

void Write(LogLevel level, std::string_view line) {
    // Indexed by LogLevel, so the order must match that enum.
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                    spdlog::level::off};
    Output& output = TheOutput();
    if (level >= output.ConsoleLevel)
        output.Console.log(LEVELS[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
    // A callback must not create or destroy a Listener, as that would change this list during the
    // loop.
    for (const auto* listener : output.Listeners)
        (*listener)(level, line);
}

void SetConsoleLevel(LogLevel level) {
    TheOutput().ConsoleLevel = level;
}

void Exception(std::string_view where, const std::exception_ptr& error) {
    // Rethrowing is how the type behind the pointer is found; the pointer must not be null.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Error("{}: {}", where, exception.what());
    } catch (...) {
        Error("{}: unknown exception", where);
    }
}

Listener::Listener(Callback callback) : _callback(std::move(callback)) {
    // The list keeps the member's address, which is why a Listener cannot be copied.
    TheOutput().Listeners.push_back(&_callback);
}

Listener::~Listener() {
    std::erase(TheOutput().Listeners, &_callback);
}

} // namespace Log
