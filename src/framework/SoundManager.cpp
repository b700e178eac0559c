/*
 * Plays clips on one audio source for each sound type, under a persistent node. Playing by key
 * finds the clip through LoadAudioClip's cache and passes it to the overload that applies the
 * settings. Clear silences the channels and empties that cache, while the sources themselves stay.
 */
#include "framework/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "framework/Managers.h"
#include "framework/resources/ResourceManager.h"
#include "state/GameManager.h"

using Define::Sound;

namespace {

bool IsSwitchedOn(Sound type) {
    return type == Sound::Bgm ? Managers::Game().BGMOn() : Managers::Game().EffectSoundOn;
}

} // namespace

void SoundManager::Init() {
    // A second call must not build a second set of sources.
    if (Channel(Sound::Bgm))
        return;
    Node& root = Node::Create("@SoundRoot");
    root.IsPersistent = true;
    for (size_t i = 0; i < _audioSources.size(); ++i) {
        const auto type = static_cast<Sound>(i);
        _audioSources[i] = &Node::Create(std::string(EnumName(type)), &root).Add<AudioSource>();
        _audioSources[i]->Loop = type != Sound::Effect;
    }
}

void SoundManager::Play(Sound type, std::string_view key, float pitch) {
    Play(type, LoadAudioClip(key), pitch);
}

void SoundManager::Play(Sound type, const AudioClip* clip, float pitch) {
    AudioSource* channel = Channel(type);
    if (!channel)
        return;
    if (type == Sound::Effect) {
        // The pitch belongs to the shared channel and is used for effects alone; the looping types
        // ignore it.
        channel->Pitch = pitch;
        if (IsSwitchedOn(type))
            channel->PlayOneShot(clip);
        return;
    }
    channel->Stop();
    // Set before the setting is checked, so that Play(type) can start this clip later.
    channel->Clip = clip;
    if (IsSwitchedOn(type))
        channel->Play();
}

void SoundManager::Play(Sound type) {
    if (AudioSource* channel = Channel(type))
        channel->Play();
}

void SoundManager::Stop(Sound type) {
    if (AudioSource* channel = Channel(type))
        channel->Stop();
}

void SoundManager::Clear() {
    for (size_t i = 0; i < _audioSources.size(); ++i)
        Stop(static_cast<Sound>(i));
    _audioClips.clear();
}

const AudioClip* SoundManager::LoadAudioClip(std::string_view key) {
    if (const auto known = _audioClips.find(key); known != _audioClips.end())
        return known->second;
    const AudioClip* clip = Managers::Resource().Load<SoundClip>(key);
    if (!clip)
        clip = Managers::Resource().Load<MusicClip>(key);
    if (!clip && !key.empty())
        Log::Error("Missing sound: \"{}\"", key);
    // A null result is stored as well, so an unknown key is searched for and logged once until
    // Clear.
    return _audioClips[std::string(key)] = clip;
}
