#pragma once

#include "engine/scene/Component.h"

class AudioClip;

// A channel: it holds one clip, and can lay any number of one-shots over it. Hiding it stops them all.
class AudioSource : public Component {
public:
    // Starts Clip from its beginning, in the place of whatever the channel was playing.
    void Play();
    void PlayOneShot(const AudioClip* clip);
    void Stop();
    // Without a sound device only a loop lasts.
    bool IsPlaying() const;

    void OnHide() override { Stop(); }

    const AudioClip* Clip = nullptr;
    bool Loop = false;
    // The speed of the plays that follow.
    float Pitch = 1;

private:
    bool _isLooping = false;
};
