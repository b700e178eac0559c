#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Plays one of its clips at a time on the nodes under it. Each time it is shown it starts its first clip, unless
// autoplay is false. With unscaled it runs on real time, as whatever lies in a popup must.
//     <With.Animator unscaled="true">
//       <clip name="Open" next="Idle">            also loop, and length if not that of the last key
//         <track node="Lid" delay="0.1">          without node: the animator's own
//           <key t="0" rotation="0" alpha="0"/>
//           <key t="0.3" rotation="40" alpha="1" ease="OutBack"/>
//         </track>
//         <event t="0.4" name="OnAnimEvent"/>
//       </clip>
//     </With.Animator>
// A key may set position (on a canvas, the rectangle's offset), scale, rotation, color, alpha (of a CanvasGroup if
// there is one), fill, sprite and active. Its ease, InOutSine by default, leads up to it.
class Animator : public Component {
public:
    Event<std::string_view> OnEvent;
    float Speed = 1;
    bool IsUnscaled = false;

    // Starts the clip from its beginning and shows its first pose at once. An unknown name is logged.
    void Play(std::string_view clip);
    // Leaves the clip running if it is the current one.
    void SetState(std::string_view clip);
    void Stop() { _isPlaying = false; }

    bool HasClip(std::string_view clip) const;
    bool IsPlaying() const { return _isPlaying; }
    std::string_view State() const { return _clip ? _clip->Name : std::string_view(); }

    void Configure(const Markup& markup) override;
    void OnShow() override;
    void OnHide() override { Stop(); }
    void OnFrame() override;

private:
    void Start(AnimationClip& clip);
    // False if a subscriber has started something else.
    bool RaiseCues(float until);

    std::vector<AnimationClip> _clips;
    AnimationClip* _clip = nullptr;
    float _time = 0;
    float _cuesRaisedUntil = -1;
    unsigned _starts = 0;
    bool _isPlaying = false;
    bool _playsWhenShown = true;
};
