/*
 * Builds one sound object with two child audio sources, looping music and a single click, and the
 * manager that controls them.
 */
#include "Scenes/SoundObjects.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"

namespace {

// The manager decides when each source sounds, so neither starts by itself.
void AddSource(platform::Scene& scene, platform::GameObject& owner, const std::string& name,
               std::string_view clip, float volume, bool loop) {
    auto& source = scene.CreateObject(name, &owner).AddComponent<platform::AudioSource>();
    source.clip = platform::Resources::LoadAudioClip(clip);
    source.volume = volume;
    source.loop = loop;
    source.playOnAwake = false;
}

}  // namespace

MusicManager& SoundObjects::Build(platform::Scene& scene, std::string_view music) {
    platform::GameObject& object = scene.CreateObject("MusicManager");
    // The children are named by the manager's own constants, so a lookup by those names finds
    // them.
    AddSource(scene, object, MusicManager::bgmName, music, bgmVolume, true);
    AddSource(scene, object, MusicManager::buttonClickName, clickClip, buttonClickVolume, false);
    // Added last, once both sources exist beneath the object.
    return object.AddComponent<MusicManager>();
}
