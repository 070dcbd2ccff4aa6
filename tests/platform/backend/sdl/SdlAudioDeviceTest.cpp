/*
 * Plays clips through SDL_mixer and judges the device by the mixer's own channels: Mix_Playing(-1)
 * gives how many are in use. The first test has its clips at hand. The other two use clips whose
 * synthesis waits on a promise, so the test decides when the sound is ready and can stop, pause or
 * replace the voice before that.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/backend/sdl/SdlAudioDevice.h"

namespace platform {
namespace {

std::shared_ptr<const AudioClip> Tone(double seconds) {
    const auto samples =
        static_cast<std::size_t>(seconds * AudioClip::sampleRate) * AudioClip::channels;
    // Whole frames are counted before multiplying by the channels, so the number of samples is a
    // multiple of the channel count whatever the length.
    return std::make_shared<AudioClip>("tone", std::vector<std::int16_t>(samples, 1000));
}

TEST(SdlAudioDeviceTest, VoicesStartAndStopTheirOwnChannelsOnly) {
    SdlAudioDevice device;
    EXPECT_FALSE(device.driver().empty());
    const auto music = Tone(0.5);
    const auto click = Tone(0.25);

    device.Start(1, music, 0.5f, true);
    device.Start(2, click, 1, false);
    EXPECT_EQ(Mix_Playing(-1), 2);

    // SDL_mixer counts a paused channel as playing, so the pause and resume do not change the
    // count.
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

// A long sound whose synthesis waits until `release` is set.
std::shared_ptr<const AudioClip> HeldMusic(std::shared_future<void> release) {
    constexpr double kSeconds = 2;
    // The future is captured by value: the clip outlives this call, and copies of a shared_future
    // wait on the same promise.
    return std::make_shared<AudioClip>("music", kSeconds, [release] {
        release.wait();
        return std::vector<std::int16_t>(
            static_cast<std::size_t>(kSeconds * AudioClip::sampleRate) * AudioClip::channels, 1000);
    });
}

// Whether `count` channels play before a deadline far beyond what a busy machine takes to
// start a sound made on a worker.
bool ChannelsPlaying(int count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Returns as soon as the count is met, so the long deadline costs time only when the test
    // fails.
    while (Mix_Playing(-1) != count && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return Mix_Playing(-1) == count;
}

TEST(SdlAudioDeviceTest, LongMusicIsMadeAsideAndStartsAsLastAskedOnceMade) {
    SdlAudioDevice device;
    std::promise<void> release;
    const auto music = HeldMusic(release.get_future().share());
    device.Start(1, music, 1, true);
    device.Start(2, Tone(0.25), 1, false);
    EXPECT_EQ(Mix_Playing(-1), 1) << "the click sounds at once; the music is still being made";

    device.SetVolume(1, 0.5f);
    device.Pause(1);
    // Ends the click, so that the one channel found playing below can only be the music's.
    device.Stop(2);
    EXPECT_EQ(Mix_Playing(-1), 0);
    release.set_value();
    ASSERT_TRUE(ChannelsPlaying(1)) << "the music starts by itself once made";
    device.Stop(99);  // any call waits until the worker has finished starting it
    int channel = 0;
    // The mixer's channel number is not known here, so the first busy one is looked for. The
    // ASSERT above makes sure there is one; without it this loop would not end.
    while (Mix_Playing(channel) == 0) {
        ++channel;
    }
    EXPECT_EQ(Mix_Paused(channel), 1) << "paused while it was being made";
    // Passing -1 reads the volume without setting it. Half of MIX_MAX_VOLUME, 64 of 128, is the
    // 0.5 asked for before the channel existed.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    device.Resume(1);
    EXPECT_EQ(Mix_Paused(channel), 0);
}

TEST(SdlAudioDeviceTest, MusicStoppedOrReplacedWhileBeingMadeNeverPlays) {
    SdlAudioDevice device;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    const auto stopped = HeldMusic(released);
    const auto replaced = HeldMusic(released);
    device.Start(1, stopped, 1, true);
    device.Stop(1);
    device.Start(2, replaced, 1, true);
    // Ten seconds long, so it is still playing when the channels are counted after the sleep.
    device.Start(2, Tone(10), 1, false);
    // Must come before the calls to Samples, since the synthesis of both clips waits for it.
    release.set_value();
    stopped->Samples();
    replaced->Samples();
    // Long enough for the workers to start what they wrongly could.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    device.Stop(99);
    EXPECT_EQ(Mix_Playing(-1), 1) << "only the click that replaced the music";
}

}  // namespace
}  // namespace platform
