#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

#include <functional>

struct TweenRun;

// A value that changes over time, or a sequence of such changes. This is a handle: the tween plays whether or not
// anyone keeps it, and dies when its target is destroyed. It goes on while the target is hidden, so whoever reuses a
// node calls KillAll first (the pools do). A tween takes its starting value when it begins, and by default it runs
// on game time and eases OutQuad.
//     Tween::Scale(node, Vec2(0), 0.2f).SetEase(Ease::InBack).OnComplete([this] { Despawn(); });
class Tween {
public:
    // Called when the tween begins; returns what to do with the eased progress on each frame.
    using Begin = std::function<std::function<void(float)>()>;
    static constexpr int FOREVER = -1;
    enum class Loop { Restart, Yoyo };

    Tween() = default;

    static Tween Custom(const Object& target, float seconds, Begin begin);
    static Tween Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set);
    static Tween Move(Node& node, Vec2 worldPosition, float seconds);
    static Tween MoveLocal(Node& node, Vec2 localPosition, float seconds);
    static Tween Scale(Node& node, Vec2 scale, float seconds);
    // Turns beyond 360 degrees count.
    static Tween Rotate(Node& node, float localDegrees, float seconds);
    // Jolts the node about its place, `jolts` times a second and fading out, and puts it back.
    static Tween Shake(Node& node, float seconds, float strength, int jolts = 20);

    // For anything with GetColor and SetColor.
    template <class Tinted>
    static Tween Tint(Tinted& target, Color to, float seconds) {
        return Custom(target, seconds, [&target, to] {
            return [&target, to, from = target.GetColor()](float t) { target.SetColor(Lerp(from, to, t)); };
        });
    }

    template <class Tinted>
    static Tween Fade(Tinted& target, float alpha, float seconds) {
        return Custom(target, seconds, [&target, alpha] {
            return [&target, alpha, from = target.GetColor().A](float t) {
                target.SetColor(target.GetColor().WithAlpha(Lerp(from, alpha, t)));
            };
        });
    }

    // An empty sequence. The tweens put in it must be new, and from then on only the sequence controls them.
    static Tween Sequence(const Object& target);
    Tween Append(const Tween& step) const;
    // Starts together with the step appended last.
    Tween Join(const Tween& step) const;
    Tween Insert(float atSeconds, const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;
    Tween InsertCallback(float atSeconds, std::function<void()> callback) const;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop kind = Loop::Restart) const;
    // Runs on real time, so it plays while the game stands still.
    Tween SetUnscaled() const;
    Tween OnComplete(std::function<void()> callback) const;
    // Holds the tween until PlayAll.
    Tween Pause() const;

    bool IsActive() const;
    // Stops where it stands; the completion does not run.
    void Kill() const;

    static void KillAll(const Object& target);
    // Kills the tweens of every node and component in the tree.
    static void KillTree(const Node& root);
    static void PlayAll(const Object& target);

private:
    explicit Tween(std::weak_ptr<TweenRun> run) : _run(std::move(run)) {}

    template <class Change>
    Tween With(const Change& change) const;

    std::weak_ptr<TweenRun> _run;
};
