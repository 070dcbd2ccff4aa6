#pragma once

#include "Managers/Manager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

// The scene's background music and the button click, following the sound settings.
class MusicManager : public Manager<MusicManager> {
public:
    platform::Ref<platform::AudioSource> bgm;
    platform::Ref<platform::AudioSource> buttonClick;
    float bgm_vol = 0;
    float buttonClick_vol = 0;

    // The children whose audio sources it plays, as the scene builder names them.
    static constexpr const char* bgmName = "BGM";
    static constexpr const char* buttonClickName = "ButtonClick";

    // The music source's scene volume is a mixing level, not the listening level.
    static constexpr float bgmVolumeShare = 0.35f;

    // The sound settings in the preference store; read into Settings when a scene starts.
    static constexpr const char* soundFxKey = "soundFx";
    static constexpr const char* musicKey = "music";
    static constexpr const char* isSoundOnKey = "isSoundOn";
    static void ReadSoundPreferences();

    void PlayHomeBGM();
    void PlayButtonSoundFx();
    // The click of the running scene's music manager; nothing in a scene without one.
    static void PlayClick();
    void UpdateSettings();

protected:
    void StartStep() override;

private:
    // Sounds asked for before Start has found the sources are skipped, not crashed on.
    bool SourcesFound() const { return bgm && buttonClick; }
    platform::AudioSource& SourceOf(const char* childName) const;
};
