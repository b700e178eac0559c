/*
 * Passes a channel's plays and stops to the Audio system, with the source itself as the key.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/World.h"

void AudioSource::Play() {
    // Comes before the checks, so a play without a clip still silences the channel.
    Stop();
    if (!Clip || !IsLive())
        return;
    _isLooping = Loop;
    World::Get<Audio>().Play(*this, *Clip, Loop);
}

void AudioSource::PlayOneShot(const AudioClip* clip) {
    if (clip && IsLive())
        World::Get<Audio>().Play(*this, *clip, false);
}

void AudioSource::Stop() {
    _isLooping = false;
    World::Get<Audio>().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return _isLooping || World::Get<Audio>().IsPlaying(*this);
}
