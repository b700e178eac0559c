/*
 * Keeps the tweens alive and advances them on each Update. _entries holds them in the order they
 * were added and _byTarget finds them by their target's address; Add fills both, and
 * RemoveFinished takes finished runs out of both.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

std::shared_ptr<TweenRun> TweenSystem::Add(const Object& target) {
    auto run = std::make_shared<TweenRun>();
    run->Target = &target;
    _entries.push_back({&target, run});
    _byTarget.emplace(&target, run.get());
    return run;
}

// The action must not add tweens, as that would change the map during the walk.
void TweenSystem::ForEachOf(const Object& target, void (*action)(TweenRun&)) {
    for (auto [at, end] = _byTarget.equal_range(&target); at != end; ++at)
        action(*at->second);
}

void TweenSystem::Run(Phase phase) {
    if (phase != Phase::Update)
        return;
    // The count is fixed first, so tweens added by callbacks wait for the next Update.
    for (size_t i = 0, count = _entries.size(); i < count; ++i) {
        TweenRun& run = *_entries[i].Run;
        const float delta = run.IsUnscaled ? Clock::RealDelta() : Clock::Delta();
        if (run.IsInSequence || run.IsPaused || delta <= 0)
            continue;
        run.Elapsed += delta;
        try {
            run.AdvanceTo(run.Elapsed, run);
        } catch (...) {
            // A tween that throws is dropped, and the others still play.
            run.IsKilled = true;
            Log::Exception("tween", std::current_exception());
        }
    }
    RemoveFinished();
}

void TweenSystem::RemoveFinished() {
    std::erase_if(_entries, [this](const Entry& entry) {
        // A step stays known by its target for as long as its sequence holds it.
        if (entry.Run->IsInSequence ? entry.Run.use_count() > 1 : !entry.Run->IsOver())
            return false;
        // The target may be destroyed by now, so its address serves only as a key. Add stored a
        // pair for this run, so the search needs no end check.
        auto at = _byTarget.equal_range(entry.Target).first;
        while (at->second != entry.Run.get())
            ++at;
        _byTarget.erase(at);
        return true;
    });
}
