/*
 * Plays the background music and the button click, each at its base level times the player's
 * setting. StartStep takes the base levels and finds both sources; until then the playing and
 * updating methods return without effect. A missing source throws, which the start guard turns
 * into an error message and a block on saving.
 */
#include "Managers/MusicManager.h"

#include <stdexcept>
#include <string>

#include "Static/Settings.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"

void MusicManager::StartStep() {
    ReadSoundPreferences();
    bgm = SourceOf(bgmName);
    buttonClick = SourceOf(buttonClickName);
    // A scene volume of 0.8 gives 0.8 * 0.35 = 0.28, and a music setting of 0.5 then plays it at
    // 0.14. It must be read before PlayHomeBGM overwrites bgm->volume, or the setting would be
    // counted twice.
    bgm_vol = bgm->volume * bgmVolumeShare;
    buttonClick_vol = buttonClick->volume;
    PlayHomeBGM();
}

void MusicManager::ReadSoundPreferences() {
    Settings::soundFx = platform::PlayerPrefs::GetFloat(soundFxKey, 1);
    Settings::music = platform::PlayerPrefs::GetFloat(musicKey, 1);
    Settings::isSoundOn = platform::PlayerPrefs::GetInt(isSoundOnKey, 1);
}

platform::AudioSource& MusicManager::SourceOf(const char* childName) const {
    platform::GameObject* child = gameObject().Find(childName);
    platform::AudioSource* source = child ? child->GetComponent<platform::AudioSource>() : nullptr;
    if (!source) {
        throw std::runtime_error("MusicManager needs a child \"" + std::string(childName) +
                                 "\" with an audio source");
    }
    return *source;
}

void MusicManager::PlayHomeBGM() {
    if (!SourcesFound()) {
        return;
    }
    if (Settings::isSoundOn != 0) {
        bgm->loop = true;
        bgm->volume = bgm_vol * Settings::music;
        bgm->Play();
    } else if (bgm->isPlaying()) {
        bgm->Stop();
    }
}

void MusicManager::PlayButtonSoundFx() {
    if (!SourcesFound()) {
        return;
    }
    if (Settings::isSoundOn != 0) {
        buttonClick->volume = buttonClick_vol * Settings::soundFx;
        buttonClick->loop = false;
        buttonClick->Play();
    } else if (buttonClick->isPlaying()) {
        buttonClick->Stop();
    }
}

void MusicManager::PlayClick() {
    if (const auto music = instance) {
        music->PlayButtonSoundFx();
    }
}

void MusicManager::UpdateSettings() {
    if (!SourcesFound()) {
        return;
    }
    bgm->volume = bgm_vol * Settings::music;
    buttonClick->volume = Settings::soundFx * buttonClick_vol;
    if (Settings::isSoundOn != 0) {
        if (bgm->isPlaying()) {
            return;
        }
        // Resumes music that was paused below. Music that never started, as when sound was off at
        // scene start, is still silent after this and needs Play.
        bgm->UnPause();
        if (!bgm->isPlaying()) {
            bgm->Play();
        }
        return;
    }
    if (bgm->isPlaying()) {
        bgm->Pause();
    }
    if (buttonClick->isPlaying()) {
        buttonClick->Stop();
    }
}
