/*
 * Start adds a voice, MixInto adds the next sample of each voice to both channels of every frame,
 * and voices that have run out are removed once the block is done. One gain is carried from block
 * to block.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MAX_COPIES = 4;
// Copies that start closer together than this are heard as one louder sound.
constexpr double MIN_SPACING = 0.045 * VoiceMixer::RATE;
constexpr float CEILING = 31000;
// Each frame closes 1/8820 of the gap between the gain and 1, so recovery eases out over a few
// tenths of a second.
constexpr float RECOVERY_PER_FRAME = 1 / (0.2f * VoiceMixer::RATE);

} // namespace

void VoiceMixer::Start(const void* source, const Samples& samples, float pitch, bool loops) {
    // Written as a negation so that a NaN pitch is refused too. Next relies on samples not being
    // empty.
    if (samples.empty() || !(pitch > 0))
        return;
    int copies = 0;
    // Position counts samples of the sound, not output frames, so at pitch 2 the spacing passes in
    // half the time. A loop is never refused here.
    for (const Voice& voice : _voices)
        if (!loops && voice.Sound == &samples && (voice.Position < MIN_SPACING || ++copies == MAX_COPIES))
            return;
    _voices.push_back({source, &samples, pitch, loops});
}

void VoiceMixer::Stop(const void* source) {
    std::erase_if(_voices, [source](const Voice& voice) { return voice.Source == source; });
}

bool VoiceMixer::IsPlaying(const void* source) const {
    return std::any_of(_voices.begin(), _voices.end(), [source](const Voice& voice) { return voice.Source == source; });
}

void VoiceMixer::MixInto(std::span<int16_t> stream) {
    for (size_t i = 0; i + 1 < stream.size(); i += 2) {
        float sum = 0;
        for (Voice& voice : _voices)
            sum += voice.Next();
        const float left = stream[i] + sum;
        const float right = stream[i + 1] + sum;
        // The gain drops at once for a peak and recovers slowly, which keeps the shape of the wave.
        const float peak = std::max({std::abs(left), std::abs(right), CEILING});
        // A peak of 62000 gives a gain of 0.5 and so 31000, which fits 16 bits.
        _gain = std::min(_gain + (1 - _gain) * RECOVERY_PER_FRAME, CEILING / peak);
        stream[i] = static_cast<int16_t>(left * _gain);
        stream[i + 1] = static_cast<int16_t>(right * _gain);
    }
    std::erase_if(_voices, [](const Voice& voice) { return voice.HasEnded(); });
}

float VoiceMixer::Voice::Next() {
    if (HasEnded())
        return 0;
    const Samples& samples = *Sound;
    const auto index = static_cast<size_t>(Position);
    // The last sample blends into the first in a loop, and into silence otherwise.
    const float following = index + 1 < samples.size() ? samples[index + 1] : Loops ? samples.front() : 0;
    const float value = samples[index] + (following - samples[index]) * static_cast<float>(Position - index);
    Position += Pitch;
    if (Loops && HasEnded())
        Position = std::fmod(Position, samples.size());
    return value;
}
