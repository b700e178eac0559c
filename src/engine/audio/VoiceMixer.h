#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Lays mono sounds over a stereo stream. A sound is limited only by its own copies, so a flood of one never shuts out
// another, and the sum is turned down rather than clipped. Not thread-safe.
class VoiceMixer {
public:
    static constexpr int RATE = 44100;

    using Samples = std::vector<int16_t>;

    // `source` names whoever may stop the voice. The samples must outlive it.
    void Start(const void* source, const Samples& samples, float pitch, bool loops);
    void Stop(const void* source);
    bool IsPlaying(const void* source) const;

    // Adds the voices to interleaved left and right samples.
    void MixInto(std::span<int16_t> stream);

private:
    struct Voice {
        const void* Source;
        const Samples* Sound;
        float Pitch;
        bool Loops;
        double Position = 0;

        bool HasEnded() const { return Position >= static_cast<double>(Sound->size()); }
        float Next();
    };

    std::vector<Voice> _voices;
    float _gain = 1;
};
