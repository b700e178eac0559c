/*
 * Runs one clip at a time: each frame advances the time, poses the nodes and then raises the
 * events passed since the last frame. Subscribers may start or stop clips from within an event, so
 * the frame gives up its remaining work whenever RaiseCues reports that.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"

REGISTER_COMPONENT(Animator);

void Animator::Play(std::string_view name) {
    for (AnimationClip& clip : _clips)
        if (clip.Name == name)
            return Start(clip);
    Log::Error("{} has no clip named {}", GetNode().Name(), name);
}

void Animator::SetState(std::string_view clip) {
    if (!_isPlaying || State() != clip)
        Play(clip);
}

bool Animator::HasClip(std::string_view name) const {
    return std::any_of(_clips.begin(), _clips.end(), [name](const AnimationClip& clip) { return clip.Name == name; });
}

void Animator::Configure(const Markup& markup) {
    markup.Read("unscaled", IsUnscaled);
    markup.Read("speed", Speed);
    markup.Read("autoplay", _playsWhenShown);
    // Start keeps a pointer into this list, so no clip may be added once one has started.
    for (const Markup* clip : markup.Data("clip"))
        _clips.emplace_back(*clip);
}

void Animator::OnShow() {
    // A screen may have chosen a clip just before its own showing reached this node.
    if (_playsWhenShown && !_isPlaying && !_clips.empty())
        Start(_clips.front());
}

void Animator::OnFrame() {
    if (!_isPlaying)
        return;
    AnimationClip& clip = *_clip;
    _time += (IsUnscaled ? Clock::RealDelta() : Clock::Delta()) * Speed;
    if (clip.Loops && _time >= clip.Length) {
        // The end of the old round is raised before the time wraps. With a length of 1, a time of
        // 1.2 raises events up to 1 and goes on at 0.2.
        if (!RaiseCues(clip.Length))
            return;
        _time = std::fmod(_time, clip.Length);
        _cuesRaisedUntil = -1;
    }
    clip.Apply(GetNode(), std::min(_time, clip.Length));
    if (!RaiseCues(_time) || _time < clip.Length)
        return;
    Stop();
    if (!clip.Next.empty())
        Play(clip.Next);
}

void Animator::Start(AnimationClip& clip) {
    _clip = &clip;
    _time = 0;
    // Below zero, because RaiseCues leaves out its lower bound and would miss an event at 0.
    _cuesRaisedUntil = -1;
    _isPlaying = true;
    ++_starts;
    clip.Apply(GetNode(), 0);
}

bool Animator::RaiseCues(float until) {
    // Stored before any event is raised, so that the -1 set by a clip started in a subscriber is
    // not overwritten.
    const float from = std::exchange(_cuesRaisedUntil, until);
    // Counting starts also notices when the same clip is started anew.
    const unsigned starts = _starts;
    for (const AnimationClip::Cue& cue : _clip->Cues) {
        if (cue.Time > from && cue.Time <= until)
            OnEvent.Raise(cue.Name);
        if (starts != _starts || !_isPlaying)
            return false;
    }
    return true;
}
