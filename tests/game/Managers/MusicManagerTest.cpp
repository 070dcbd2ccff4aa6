/*
 * Checks that MusicManager applies the sound settings to the background music and the button
 * click. Open builds the sound object with silent clips and runs one frame; tests then change
 * Settings, call the manager and read the state of the two audio sources. Stored preferences have
 * to be set before Open, since they are picked up at the start. A change to Settings takes effect
 * when UpdateSettings or the next click runs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Managers/MusicManager.h"
#include "Scenes/SoundObjects.h"
#include "Static/Settings.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/SceneTest.h"

namespace {

using platform::AudioSource;
using platform::PlayerPrefs;

// The clip has a length but no samples, so play position and end can be tested without audio data.
std::shared_ptr<platform::AudioClip> Silence(const char* name, double seconds) {
    return std::make_shared<platform::AudioClip>(name, seconds,
                                                 [] { return std::vector<std::int16_t>{}; });
}

class MusicManagerTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The settings are static and would carry over into later tests, so they are put back in
        // TearDown. The values are assigned by position and must follow the order of the fields in
        // saved_.
        saved_ = {Settings::isSoundOn, Settings::soundFx, Settings::music};
    }
    void TearDown() override {
        Settings::isSoundOn = saved_.isSoundOn;
        Settings::soundFx = saved_.soundFx;
        Settings::music = saved_.music;
        SceneTest::TearDown();
    }

    // The sound object as the scenes build it, with clips long enough to tell where the music is.
    MusicManager& Open() {
        // The clips are set while the scene is built, before the first frame, so the music already
        // has its 120 seconds when it starts.
        LoadScene([](platform::Scene& scene) {
            MusicManager& music = SoundObjects::Build(scene);
            Source(music, "BGM").clip = Silence("bgm", 120);
            Source(music, "ButtonClick").clip = Silence("click", 0.25);
        });
        runner.RunFrames(1);
        return *MusicManager::instance;
    }

    static AudioSource& Source(MusicManager& music, const char* child) {
        return *music.gameObject().Find(child)->GetComponent<AudioSource>();
    }

    void SwitchSound(MusicManager& music, bool on) {
        Settings::isSoundOn = on ? 1 : 0;
        music.UpdateSettings();
    }

private:
    struct {
        int isSoundOn;
        float soundFx;
        float music;
    } saved_{};
};

TEST_F(MusicManagerTest, FirstLaunchPlaysAtFullSettingsWithSoundOn) {
    MusicManager& music = Open();
    EXPECT_EQ(Settings::isSoundOn, 1);
    EXPECT_EQ(Settings::soundFx, 1.0f);
    EXPECT_EQ(Settings::music, 1.0f);

    EXPECT_TRUE(music.bgm->isPlaying());
    EXPECT_TRUE(music.bgm->loop);
    // Even at the full setting of 1 the music plays at 0.35 of its scene volume; the click below
    // has no such factor.
    EXPECT_FLOAT_EQ(music.bgm->volume, SoundObjects::bgmVolume * 0.35f);

    music.PlayButtonSoundFx();
    EXPECT_TRUE(music.buttonClick->isPlaying());
    EXPECT_FALSE(music.buttonClick->loop);
    EXPECT_FLOAT_EQ(music.buttonClick->volume, SoundObjects::buttonClickVolume);
    // Starting with defaults must not store them, so an absent key still means the player has
    // chosen nothing.
    EXPECT_FALSE(PlayerPrefs::HasKey("music"));
}

TEST_F(MusicManagerTest, StoredSettingsScaleTheSceneVolumes) {
    PlayerPrefs::SetFloat("music", 0.35f);
    PlayerPrefs::SetFloat("soundFx", 0.5f);
    MusicManager& music = Open();
    // The setting 0.35 times the fixed factor 0.35 is 0.1225, at a scene volume of 1.
    EXPECT_FLOAT_EQ(music.bgm->volume, 0.1225f);

    music.PlayButtonSoundFx();
    EXPECT_FLOAT_EQ(music.buttonClick->volume, SoundObjects::buttonClickVolume * 0.5f);

    Settings::music = 1;
    Settings::soundFx = 0;
    music.UpdateSettings();
    // The volume is worked out from the scene volume each time. Scaling the current 0.1225 instead
    // would never bring it back to 0.35.
    EXPECT_FLOAT_EQ(music.bgm->volume, 0.35f);
    EXPECT_FLOAT_EQ(music.buttonClick->volume, 0);
    EXPECT_TRUE(music.bgm->isPlaying());
}

TEST_F(MusicManagerTest, SoundOffPausesTheMusicAndOnResumesWhereItStopped) {
    MusicManager& music = Open();
    runner.RunRealSeconds(3);
    const double before = music.bgm->time();
    // Slightly less than the 3 seconds run, to allow for the music not starting at the very first
    // instant.
    EXPECT_GT(before, 2.9);

    SwitchSound(music, false);
    EXPECT_TRUE(music.bgm->isPaused());
    runner.RunRealSeconds(5);
    // Five seconds pass while paused, yet the position stays exactly where it was; a stop would
    // have set it back.
    EXPECT_DOUBLE_EQ(music.bgm->time(), before);

    SwitchSound(music, true);
    EXPECT_TRUE(music.bgm->isPlaying());
    EXPECT_DOUBLE_EQ(music.bgm->time(), before);
}

TEST_F(MusicManagerTest, StartedWithSoundOffTheMusicStartsFromTheBeginningWhenSwitchedOn) {
    PlayerPrefs::SetInt("isSoundOn", 0);
    MusicManager& music = Open();
    runner.RunRealSeconds(2);
    EXPECT_FALSE(music.bgm->isPlaying());

    SwitchSound(music, true);
    EXPECT_TRUE(music.bgm->isPlaying());
    // Exactly 0, because no frame runs between switching on and this check. The two silent seconds
    // before must not count as played.
    EXPECT_EQ(music.bgm->time(), 0);
    EXPECT_TRUE(music.bgm->loop);
}

TEST_F(MusicManagerTest, ClickWithSoundOffPlaysNothingAndCutsAClickStillSounding) {
    MusicManager& music = Open();
    music.PlayButtonSoundFx();
    // Half of the 0.25-second click, so it is still sounding when the sound goes off.
    runner.RunRealSeconds(0.125);
    ASSERT_TRUE(music.buttonClick->isPlaying());

    // Set without UpdateSettings, so it is the click call itself that has to notice the setting
    // and stop the source.
    Settings::isSoundOn = 0;
    music.PlayButtonSoundFx();
    EXPECT_FALSE(music.buttonClick->isPlaying());
    music.PlayButtonSoundFx();
    EXPECT_FALSE(music.buttonClick->isPlaying());

    // Switching off in the settings also cuts the click.
    Settings::isSoundOn = 1;
    music.PlayButtonSoundFx();
    SwitchSound(music, false);
    EXPECT_FALSE(music.buttonClick->isPlaying());
}

TEST_F(MusicManagerTest, ASecondSoundObjectRemovesItself) {
    LoadScene([](platform::Scene& scene) {
        SoundObjects::Build(scene);
        // Renamed before the first frame, so the names tell which of the two objects survives: the
        // first one built must stay the instance.
        SoundObjects::Build(scene).gameObject().name = "Duplicate";
    });
    runner.RunFrames(1);
    ASSERT_TRUE(MusicManager::instance);
    EXPECT_EQ(MusicManager::instance->gameObject().name, "MusicManager");
    EXPECT_EQ(scene().Find("Duplicate"), nullptr);
}

}  // namespace
