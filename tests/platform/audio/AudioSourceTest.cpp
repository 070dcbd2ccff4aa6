/*
 * Checks when an AudioSource starts, pauses and ends, and what it tells the sound output. The
 * fixture owns a scene with one object and a silent quarter-second clip, and ticks the scene by a
 * fixed step so that playing time is counted in frames. Sources run without a device first; a
 * recording device is then installed to compare the exact list of calls. The clip's own laziness
 * is tested apart from any source.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

// A power of two, so frame times add up without rounding: the quarter-second clip lasts exactly 16
// frames.
constexpr double kStep = 1.0 / 64;

// Writes down what the sources ask of the sound output.
class RecordingDevice : public AudioDevice {
public:
    std::vector<std::string> calls;

    void Start(Voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) override {
        // std::to_string writes six decimals, hence "1.000000" in the expected calls.
        calls.push_back("start " + clip->name() + " " + std::to_string(volume) +
                        (loop ? " loop" : ""));
    }
    void Stop(Voice) override { calls.push_back("stop"); }
    void Pause(Voice) override { calls.push_back("pause"); }
    void Resume(Voice) override { calls.push_back("resume"); }
    void SetVolume(Voice, float volume) override {
        calls.push_back("volume " + std::to_string(volume));
    }
    void SetLoop(Voice, bool loop) override { calls.push_back(loop ? "loop" : "once"); }
};

// The counter, if given, must outlive the clip, because the generator writes to it when it runs.
std::shared_ptr<AudioClip> QuarterSecondClip(int* generated = nullptr) {
    return std::make_shared<AudioClip>("swing", 0.25, [generated] {
        if (generated) {
            ++*generated;
        }
        // Two channels for a quarter of a second make sampleRate / 2 values.
        return std::vector<std::int16_t>(AudioClip::sampleRate / 2, 0);
    });
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    // Runs before the fixture's scene is destroyed, so sources going down with it no longer have
    // the test's local device installed.
    void TearDown() override { AudioDevice::Install(nullptr); }

    AudioSource& AddSource(bool playOnAwake) {
        // The clip must be there before the source wakes, as a scene builder sets it up.
        scene.BeginBuilding();
        AudioSource& source = object.AddComponent<AudioSource>();
        source.clip = clip;
        source.playOnAwake = playOnAwake;
        // Wakes the source at once: with playOnAwake it is already playing before the first frame.
        scene.EndBuilding();
        return source;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Tick(kStep);
        }
    }

    // Must be declared before the object, which is created from it.
    Scene scene{"audio"};
    GameObject& object = scene.CreateObject("SwordSound");
    std::shared_ptr<AudioClip> clip = QuarterSecondClip();
};

TEST_F(AudioSourceTest, PlaysWhenItsObjectBecomesActiveAndEndsAfterItsLength) {
    AudioSource& source = AddSource(true);
    EXPECT_TRUE(source.isPlaying());
    // 15/64 s is about 0.234 s, still short of the end.
    Frames(15);
    EXPECT_TRUE(source.isPlaying());
    Frames(2);  // 17/64 s is past the quarter second
    EXPECT_FALSE(source.isPlaying());

    object.SetActive(false);
    object.SetActive(true);  // a pooled sound plays again each time it is shown
    EXPECT_TRUE(source.isPlaying());
    object.SetActive(false);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, HeadlessSourcesKeepTheirStateAndTheDeviceHearsEveryChange) {
    AudioSource& silent = AddSource(false);
    silent.loop = true;
    silent.Play();
    silent.Pause();
    EXPECT_TRUE(silent.isPaused());
    silent.UnPause();
    // 40 frames are 0.625 s, two and a half times the clip's length.
    Frames(40);
    EXPECT_TRUE(silent.isPlaying());  // a loop does not end
    silent.Stop();

    RecordingDevice device;
    AudioDevice::Install(&device);
    // Above the range on purpose: the device is told 1.000000.
    silent.volume = 1.5f;
    silent.Play();
    silent.Pause();
    silent.UnPause();
    silent.volume = 0.25f;
    silent.loop = false;
    // Gives the source a frame in which to pass on the new volume and loop setting.
    Frames(1);
    silent.Stop();
    // Stopping again must not reach the device, so the list has a single "stop".
    silent.Stop();
    EXPECT_EQ(device.calls,
              (std::vector<std::string>{"start swing 1.000000 loop", "pause", "resume",
                                        "volume 0.250000", "once", "stop"}));
}

TEST_F(AudioSourceTest, ClipIsSynthesisedOnceOnFirstUse) {
    int generated = 0;
    const auto lazy = QuarterSecondClip(&generated);
    EXPECT_EQ(generated, 0);
    EXPECT_FALSE(lazy->generated());
    EXPECT_EQ(lazy->Samples().size(), static_cast<std::size_t>(AudioClip::sampleRate / 2));
    lazy->Samples();
    EXPECT_EQ(generated, 1);

    // Made from samples, a clip works out its length: sampleRate * 2 values on two channels are
    // one second.
    const AudioClip made("click", std::vector<std::int16_t>(AudioClip::sampleRate * 2, 0));
    EXPECT_DOUBLE_EQ(made.length(), 1.0);
}

}  // namespace
}  // namespace platform
