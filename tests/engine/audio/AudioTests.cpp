/*
 * Tests sound at two levels. The mixer is fed raw samples and its output is compared number by
 * number, without a device. The channels are then played through a real world, once with a driver
 * that opens and once with one that does not, and must behave alike.
 */
#include "engine/assets/AssetStore.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using Samples = VoiceMixer::Samples;

constexpr int FRAME = VoiceMixer::RATE / 60;

// The stream is stereo, hence two samples for each frame. It starts out filled with the music
// value, and the mixer adds its voices on top of that.
Samples Mix(VoiceMixer& mixer, size_t frames, int16_t music = 0) {
    Samples stream(2 * frames, music);
    mixer.MixInto(stream);
    return stream;
}

TEST(VoiceMixer, AFloodOfHitsNeitherClipsNorStarvesAnotherSound) {
    const Samples hit(VoiceMixer::RATE, 20000);
    const Samples warning(VoiceMixer::RATE, 20000);
    VoiceMixer mixer;
    for (int frame = 0; frame < 30; ++frame) {
        // Half a second of this starts 3000 voices. Added up plainly, a hundred hits of 20000
        // would run far past INT16_MAX; instead the first sample must be 5000 + 20000.
        for (int i = 0; i < 100; ++i)
            mixer.Start(&hit, hit, 1, false);
        const Samples stream = Mix(mixer, FRAME, 5000);
        // A hundred at once are as loud as one.
        EXPECT_TRUE(frame > 0 || stream[0] == 25000);
        for (const int16_t sample : stream)
            ASSERT_TRUE(sample >= 25000 && sample < INT16_MAX) << sample;
    }
    // Once the hits stop, the warning has to regain nearly its full 20000. It lasts one second, so
    // it is still sounding after nine tenths.
    mixer.Start(&warning, warning, 1, false);
    mixer.Stop(&hit);
    EXPECT_GT(Mix(mixer, VoiceMixer::RATE * 9 / 10).back(), 19000);
}

TEST(VoiceMixer, PitchSetsTheSpeedAndALoopHasNoGap) {
    const Samples ramp{100, 200, 300, 400};
    VoiceMixer mixer;
    mixer.Start(&ramp, ramp, 2, false);
    // At double speed the reading positions are 0, 2 and 4, and 4 is past the end, so silence
    // follows.
    EXPECT_EQ(Mix(mixer, 3), (Samples{100, 100, 300, 300, 0, 0}));
    EXPECT_FALSE(mixer.IsPlaying(&ramp));

    mixer.Start(&ramp, ramp, 1.5f, true);
    // The positions are 0, 1.5, 3 and 4.5. The second lies halfway between 200 and 300, and the
    // last wraps to 0.5, halfway between 100 and 200.
    EXPECT_EQ(Mix(mixer, 4), (Samples{100, 100, 250, 250, 400, 400, 150, 150}));
}

// A tenth of a second of 8-bit mono sound.
std::string Wave() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at the first of which a plain C string would end.
    return "RIFF\x44\3\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x20\3\0\0"s +
           std::string(800, '\xa0');
}

TEST(Audio, ChannelsWorkWithAndWithoutADevice) {
    for (const auto& [driver, opens] : {std::pair("dummy", true), std::pair("no-such-driver", false)}) {
        // Set before the world exists, so that Open finds the driver of this round.
        setenv("SDL_AUDIODRIVER", driver, true);
        const World world;
        EXPECT_EQ(World::Get<Audio>().Open(), opens);
        World::Get<AssetStore>().AddBytes({.key = "Beep", .type = "sound"}, Wave());
        auto& music = Node::Create("Music").Add<AudioSource>();
        auto& effects = Node::Create("Effects").Add<AudioSource>();
        music.Clip = World::Get<AssetStore>().Get<SoundClip>("Beep");
        music.Loop = true;

        music.Play();
        effects.PlayOneShot(music.Clip);
        // Waits ten seconds at most and runs no frames, so the one-shot must end by itself, device
        // or not.
        for (int i = 0; i < 1000 && effects.IsPlaying(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_FALSE(effects.IsPlaying());
        EXPECT_TRUE(music.IsPlaying());
    }
    unsetenv("SDL_AUDIODRIVER");
}

} // namespace
