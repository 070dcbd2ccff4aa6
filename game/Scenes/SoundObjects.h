#pragma once

#include <string_view>

#include "Managers/MusicManager.h"
#include "platform/core/Scene.h"

// The scene's sound object: the MusicManager with its two sources.
class SoundObjects {
public:
    SoundObjects() = delete;

    // Scene volumes of the two sources; the manager scales them by the player's settings.
    static constexpr float bgmVolume = 1.0f;
    static constexpr float buttonClickVolume = 0.3f;

    static constexpr std::string_view gameMusic = "Sound/BgmGame";
    static constexpr std::string_view startMusic = "Sound/BgmStart";
    static constexpr std::string_view clickClip = "Sound/ButtonClick";

    // "MusicManager" with its two sources, the music playing `music`.
    static MusicManager& Build(platform::Scene& scene, std::string_view music = gameMusic);
};
