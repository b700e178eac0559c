#pragma once

#include "engine/core/Log.h"
#include "engine/scene/World.h"

// Runs the current world for so many seconds, at 60 frames a second.
inline void RunSeconds(float seconds) {
    for (int frames = std::max(1, RoundToInt(seconds * 60)); frames > 0; --frames)
        World::Current().RunFrame(1.f / 60);
}

inline void RunFrame() {
    RunSeconds(0);
}

// Collects the error lines that are logged while it lives.
struct ErrorLines : std::vector<std::string> {
    Log::Listener Listener{[this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            emplace_back(line);
    }};
};
