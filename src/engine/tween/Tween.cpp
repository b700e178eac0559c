/*
 * Creates tweens and adjusts them through handles that do not own them. The factories end in
 * Custom, which registers a TweenRun with the TweenSystem and stores a Begin function; when play
 * starts, Begin reads the starting value and returns the setter called on each frame. The chained
 * calls go through With and write the fields that TweenRun reads as it plays. A sequence is a run
 * without a setter, whose steps come in through Insert.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"

namespace {

template <class T>
Tween TweenField(Node& node, T& field, T to, float seconds) {
    // The field is read inside Begin, not here, so a tween that waits in a sequence starts from
    // what the steps before it left. At t = 1 the target value is set as it is, free of rounding
    // from Lerp.
    return Tween::Custom(node, seconds, [&field, to] {
        return [&field, to, from = field](float t) { field = t == 1 ? to : Lerp(from, to, t); };
    });
}

// Starts and ends at rest. Each jolt goes roughly opposite to the one before, and less far.
std::vector<Vec2> ShakeOffsets(int count, float strength) {
    RandomStream random(Clock::Frame());
    std::vector<Vec2> offsets{Vec2(0)};
    float angle = random.Range(0.f, 360.f);
    for (int i = 0; i < count; ++i) {
        // With count 4 and strength 8 the factors are 8, 6, 4 and 2. Together with the zero at
        // each end that makes six offsets.
        offsets.push_back(Direction(angle) * (strength * static_cast<float>(count - i) / static_cast<float>(count)));
        // Turns by 90 to 270 degrees.
        angle += 180 + random.Range(-90.f, 90.f);
    }
    offsets.emplace_back(0);
    return offsets;
}

} // namespace

// On an empty handle, or once the run is gone, the change is skipped, so calls on a finished tween
// do no harm.
template <class Change>
Tween Tween::With(const Change& change) const {
    if (const auto run = _run.lock())
        change(*run);
    return *this;
}

// The system holds the run and the handle only watches it. Play starts in a later pass of the
// system, which leaves the caller time to chain settings.
Tween Tween::Custom(const Object& target, float seconds, Begin begin) {
    const auto run = World::Get<TweenSystem>().Add(target);
    run->Seconds = std::max(seconds, 0.f);
    run->Begin = std::move(begin);
    return Tween(run);
}

Tween Tween::Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set) {
    return Custom(target, seconds, [from, to, set = std::move(set)] {
        return [from, to, set](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
    });
}

Tween Tween::Move(Node& node, Vec2 worldPosition, float seconds) {
    return Custom(node, seconds, [&node, to = worldPosition] {
        return [&node, to, from = node.Position()](float t) { node.SetPosition(Lerp(from, to, t)); };
    });
}

Tween Tween::MoveLocal(Node& node, Vec2 localPosition, float seconds) {
    return TweenField(node, node.LocalPosition, localPosition, seconds);
}

Tween Tween::Scale(Node& node, Vec2 scale, float seconds) {
    return TweenField(node, node.LocalScale, scale, seconds);
}

Tween Tween::Rotate(Node& node, float localDegrees, float seconds) {
    return TweenField(node, node.LocalRotation, localDegrees, seconds);
}

Tween Tween::Shake(Node& node, float seconds, float strength, int jolts) {
    // Half a second at 20 jolts gives 10, and at least one jolt is made however short the shake.
    const auto offsets = ShakeOffsets(std::max(1, RoundToInt(static_cast<float>(jolts) * seconds)), strength);
    // Only the change of the offset is applied, so that the node can be moved by others while it shakes.
    const auto jolt = [&node, offsets, applied = Vec2(0)](float t) mutable {
        const float at = t * static_cast<float>(offsets.size() - 1);
        // At t = 1 the position is the last index, which has no successor; the cap takes the last
        // pair with a share of 1 instead, which is the closing zero.
        const size_t index = std::min(static_cast<size_t>(at), offsets.size() - 2);
        const Vec2 offset = Lerp(offsets[index], offsets[index + 1], at - static_cast<float>(index));
        // If (3, 0) was applied and (-1, 0) is due, the node moves by (-4, 0). The last offset is
        // zero, so the moves add up to nothing.
        node.LocalPosition += offset - std::exchange(applied, offset);
    };
    // Linear, because another ease would crowd the jolts towards one end.
    return Custom(node, seconds, [jolt] { return jolt; }).SetEase(Ease::Linear);
}

// The length starts at 0 and grows as steps are inserted.
Tween Tween::Sequence(const Object& target) {
    return Custom(target, 0, nullptr);
}

// Appending 0.3 s and joining 0.5 s puts both at 0; the next append then starts at 0.5.
Tween Tween::Append(const Tween& step) const {
    return With([](TweenRun& run) { run.LastAppendAt = run.Seconds; }).Join(step);
}

Tween Tween::Join(const Tween& step) const {
    return With([&](TweenRun& run) { Insert(run.LastAppendAt, step); });
}

Tween Tween::Insert(float atSeconds, const Tween& step) const {
    return With([&](TweenRun& run) {
        const auto inner = step._run.lock();
        if (!inner)
            return;
        // From here on the system skips the step, so its own pause and unscaled settings have no
        // effect; the sequence's clock drives it.
        inner->IsInSequence = true;
        // The step's length is read now, so its delay and loops must be set before it is inserted.
        // An endless step counts as one loop.
        run.Seconds = std::max(run.Seconds, atSeconds + inner->TotalSeconds());
        // Keeps the steps sorted by time, and those with equal times in the order they were
        // inserted.
        const auto startsLater = [&](const TweenRun::Step& other) { return other.At > atSeconds; };
        run.Steps.insert(std::find_if(run.Steps.begin(), run.Steps.end(), startsLater), {atSeconds, inner});
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenRun& run) {
        // A Join after this starts together with the interval, not after it.
        run.LastAppendAt = run.Seconds;
        run.Seconds += seconds;
    });
}

// LastAppendAt stays as it was, so a Join after the callback still starts with the step appended
// before it.
Tween Tween::AppendCallback(std::function<void()> callback) const {
    return With([&](TweenRun& run) { InsertCallback(run.Seconds, std::move(callback)); });
}

Tween Tween::InsertCallback(float atSeconds, std::function<void()> callback) const {
    return With([&](TweenRun& run) {
        // The callback is the completion of an empty sequence, which finishes as soon as time
        // reaches it.
        if (run.Target)
            Insert(atSeconds, Sequence(*run.Target).OnComplete(std::move(callback)));
    });
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenRun& run) { run.Easing = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenRun& run) { run.Delay = seconds; });
}

// The count includes the first play. FOREVER is negative, so the count of finished loops never
// meets it.
Tween Tween::SetLoops(int count, Loop kind) const {
    return With([&](TweenRun& run) {
        run.Loops = count;
        run.LoopKind = kind;
    });
}

Tween Tween::SetUnscaled() const {
    return With([](TweenRun& run) { run.IsUnscaled = true; });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](TweenRun& run) { run.Completion = std::move(callback); });
}

Tween Tween::Pause() const {
    return With([](TweenRun& run) { run.IsPaused = true; });
}

bool Tween::IsActive() const {
    const auto run = _run.lock();
    return run && !run->IsOver();
}

// Only marks the run, which makes this callable from a tween's own callback; the system drops it
// after its pass.
void Tween::Kill() const {
    With([](TweenRun& run) { run.IsKilled = true; });
}

// Finds steps inside sequences too. Such a sequence skips the killed step and plays on.
void Tween::KillAll(const Object& target) {
    World::Get<TweenSystem>().ForEachOf(target, [](TweenRun& run) { run.IsKilled = true; });
}

void Tween::KillTree(const Node& root) {
    KillAll(root);
    for (const auto& component : root.Components())
        KillAll(*component);
    for (const Node* child : root.Children())
        KillTree(*child);
}

void Tween::PlayAll(const Object& target) {
    World::Get<TweenSystem>().ForEachOf(target, [](TweenRun& run) { run.IsPaused = false; });
}
