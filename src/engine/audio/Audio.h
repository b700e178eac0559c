#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/scene/System.h"

class AudioSource;

// The sound device. It stays silent until it is opened, and everything works the same without it.
// One loop at a time is streamed from its compressed file; other clips are decoded at their first play and kept.
class Audio : public System {
public:
    Audio();
    ~Audio() override;

    // Without a device this logs a warning and gives false.
    bool Open();

    // Raised for every play, heard or not.
    Event<const AudioClip&> Played;

private:
    friend class AudioSource;
    class Output;

    void Play(const AudioSource& source, const AudioClip& clip, bool loops);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    std::unique_ptr<Output> _output;
};
