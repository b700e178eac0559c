#pragma once

#include "engine/scene/System.h"
#include "engine/tween/TweenRun.h"

#include <unordered_map>

// Owns and advances every tween, in the order they were made.
class TweenSystem : public System {
public:
    std::shared_ptr<TweenRun> Add(const Object& target);
    void ForEachOf(const Object& target, void (*action)(TweenRun&));
    void Run(Phase phase) override;

private:
    struct Entry {
        const Object* Target;
        std::shared_ptr<TweenRun> Run;
    };

    void RemoveFinished();

    std::vector<Entry> _entries;
    // Hundreds of pooled objects a second ask for their tweens to be killed; they must not each search them all.
    std::unordered_multimap<const Object*, TweenRun*> _byTarget;
};
