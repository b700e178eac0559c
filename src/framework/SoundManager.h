#pragma once

#include "data/Define.h"
#include "engine/core/Object.h"
#include "engine/core/Strings.h"

class AudioClip;
class AudioSource;

// Plays every sound of the game on three channels that outlive the scenes. The music setting gates Bgm; the effect
// setting gates Effect and SubBgm. Both are read at each play.
class SoundManager {
public:
    void Init();

    // A music channel drops what it was playing and takes the clip even when its setting is off; effects overlap.
    // An empty key plays nothing, and so does an unknown one, which is logged once a scene.
    void Play(Define::Sound type, std::string_view key, float pitch = 1);
    void Play(Define::Sound type, const AudioClip* clip, float pitch = 1);
    // Starts the channel's clip, whatever the settings say.
    void Play(Define::Sound type);
    void Stop(Define::Sound type);

    void PlayButtonClick() { Play(Define::Sound::Effect, "Click_CommonButton"); }
    void PlayPopupClose() { Play(Define::Sound::Effect, "PopupClose_Common"); }

    // Stops every channel and forgets the clips.
    void Clear();

    // Null once the world is closing.
    AudioSource* Channel(Define::Sound type) const { return _audioSources.at(static_cast<size_t>(type)); }

private:
    const AudioClip* LoadAudioClip(std::string_view key);

    std::array<Handle<AudioSource>, static_cast<size_t>(Define::Sound::Max)> _audioSources;
    StringMap<const AudioClip*> _audioClips;
};
