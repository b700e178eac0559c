/*
 * Plays clips through SDL_mixer in two ways: one looping clip at normal pitch can be streamed as
 * music, and the rest is decoded to mono samples that VoiceMixer adds to the device's buffer. The
 * game's thread starts and stops voices while the device's thread mixes them, so a mutex guards
 * the mixer. Without an open device, Play still raises its event and nothing sounds.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <mutex>

namespace {

constexpr int BUFFER_FRAMES = 1024;
// Music sits under the effects.
constexpr int MUSIC_VOLUME = MIX_MAX_VOLUME * 2 / 5;

// Refers to the clip's bytes without copying them, so they must outlast the reader and any music
// streamed from it.
SDL_RWops* Reader(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.Bytes.data(), static_cast<int>(clip.Bytes.size()));
}

VoiceMixer::Samples Decode(const AudioClip& clip) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(Reader(clip), true);
    if (!chunk) {
        Log::Error("{}: cannot be played: {}", clip.Key, Mix_GetError());
        return {};
    }
    // SDL_mixer converts the chunk to the device's format, which Open fixes at 16-bit stereo. Each
    // frame is thus 4 bytes: 4096 bytes give 1024 mono samples.
    const auto* stereo = reinterpret_cast<const int16_t*>(chunk->abuf);
    VoiceMixer::Samples mono(chunk->alen / (2 * sizeof(int16_t)));
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] = static_cast<int16_t>((stereo[2 * i] + stereo[2 * i + 1]) / 2);
    Mix_FreeChunk(chunk);
    return mono;
}

} // namespace

// An open device.
class Audio::Output {
public:
    Output() {
        Mix_VolumeMusic(MUSIC_VOLUME);
        Mix_SetPostMix(&OnBuffer, this);
    }

    // The callback goes first, so that the device's thread no longer reaches the mixer; the music
    // is freed while the device is still open.
    ~Output() {
        Mix_SetPostMix(nullptr, nullptr);
        Stop(_streamSource);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(const AudioSource& source, const AudioClip& clip, bool loops) {
        // SDL_mixer plays one piece of music at a time, at its own pitch. A second loop, a changed
        // pitch or a clip that cannot be streamed falls through to the decoded voices.
        if (loops && !_stream && source.Pitch == 1 && Stream(clip)) {
            _streamSource = &source;
            return;
        }
        // Each clip is decoded once, and a failure is kept as empty samples. This happens before
        // the lock, so that the device's thread need not wait for it.
        const auto [place, isNew] = _decoded.try_emplace(&clip);
        if (isNew)
            place->second = Decode(clip);
        const std::lock_guard lock(_mutex);
        _mixer.Start(&source, place->second, source.Pitch, loops);
    }

    void Stop(const AudioSource* source) {
        // Freed before the mutex is taken. SDL_mixer locks the device for this, and OnBuffer waits
        // for the mutex under that same lock, so holding both here could block the two threads for
        // good.
        if (_stream && source == _streamSource)
            Mix_FreeMusic(std::exchange(_stream, nullptr));
        const std::lock_guard lock(_mutex);
        _mixer.Stop(source);
    }

    bool HasVoice(const AudioSource& source) {
        const std::lock_guard lock(_mutex);
        return _mixer.IsPlaying(&source);
    }

private:
    // Runs on the device's thread, with the streamed music already in the buffer.
    static void OnBuffer(void* self, Uint8* bytes, int size) {
        auto& output = *static_cast<Output*>(self);
        const std::lock_guard lock(output._mutex);
        // The size is in bytes, so 4096 of them are 2048 samples, left and right in turn.
        output._mixer.MixInto({reinterpret_cast<int16_t*>(bytes), size / sizeof(int16_t)});
    }

    bool Stream(const AudioClip& clip) {
        _stream = Mix_LoadMUS_RW(Reader(clip), true);
        // -1 repeats the music until it is freed.
        if (_stream)
            Mix_PlayMusic(_stream, -1);
        return _stream != nullptr;
    }

    Mix_Music* _stream = nullptr;
    const AudioSource* _streamSource = nullptr;
    std::unordered_map<const AudioClip*, VoiceMixer::Samples> _decoded;
    std::mutex _mutex;
    VoiceMixer _mixer;
};

Audio::Audio() {
    // The store holds the bytes that are streamed, so it must be the older system and go last.
    World::Get<AssetStore>();
}

// Defined here, where Output is complete, as destroying it requires.
Audio::~Audio() = default;

bool Audio::Open() {
    if (_output)
        return true;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The 0 before the comparison allows the device no other format, on which Decode and OnBuffer
    // rely.
    if (hasDriver && Mix_OpenAudioDevice(VoiceMixer::RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) == 0) {
        _output = std::make_unique<Output>();
        return true;
    }
    Log::Warning("No sound device, so the game runs silent: {}", SDL_GetError());
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void Audio::Play(const AudioSource& source, const AudioClip& clip, bool loops) {
    if (_output)
        _output->Play(source, clip, loops);
    Played.Raise(clip);
}

void Audio::Stop(const AudioSource& source) {
    if (_output)
        _output->Stop(&source);
}

bool Audio::IsPlaying(const AudioSource& source) const {
    return _output && _output->HasVoice(source);
}
