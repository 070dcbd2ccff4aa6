#pragma once

#include "Static/Settings.h"
#include "platform/audio/AudioSource.h"

// A battle sound's volume from the settings: its own level times the effects level, silent when
// sound is off; any other switch value leaves it.
inline void ApplyEffectVolume(platform::AudioSource& source, float defaultVolume) {
    if (Settings::isSoundOn == 1) {
        source.volume = defaultVolume * Settings::soundFx;
    } else if (Settings::isSoundOn == 0) {
        source.volume = 0;
    }
}
