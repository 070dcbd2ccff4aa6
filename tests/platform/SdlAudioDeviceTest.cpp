/*
 * Plays short generated tones on the SDL audio device and counts the active mixer channels after
 * each command. Voices are addressed by number, and stopping or restarting one must leave the
 * others alone.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/backend/sdl/SdlAudioDevice.h"

namespace platform {
namespace {

std::shared_ptr<const AudioClip> Tone(double seconds) {
    // Cuts to whole frames before multiplying by the channel count, so no frame is left
    // incomplete.
    const auto samples =
        static_cast<std::size_t>(seconds * AudioClip::sampleRate) * AudioClip::channels;
    return std::make_shared<AudioClip>("tone", std::vector<std::int16_t>(samples, 1000));
}

TEST(SdlAudioDeviceTest, VoicesStartAndStopTheirOwnChannelsOnly) {
    SdlAudioDevice device;
    EXPECT_FALSE(device.driver().empty());
    const auto music = Tone(0.5);
    const auto click = Tone(0.25);

    device.Start(1, music, 0.5f, true);
    device.Start(2, click, 1, false);
    // Passing -1 counts all channels. The click does not loop and lasts 0.25 s, so the counts of
    // two hold only if the commands run faster than that.
    EXPECT_EQ(Mix_Playing(-1), 2);

    device.Pause(1);
    device.Resume(1);
    device.SetVolume(1, 2.0f);
    device.SetLoop(1, false);
    device.Stop(3);
    EXPECT_EQ(Mix_Playing(-1), 2) << "a voice that never played stops nothing";

    device.Stop(1);
    EXPECT_EQ(Mix_Playing(-1), 1);
    device.Start(2, music, 1, true);
    EXPECT_EQ(Mix_Playing(-1), 1) << "starting a voice again replaces its sound";
    device.Stop(2);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace platform
