#include "Scenes/SoundObjects.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace {

// The manager decides when each source sounds, so neither starts by itself.
void AddSource(platform::Scene& scene, platform::GameObject& owner, const std::string& name,
               float volume, bool loop) {
    auto& source = scene.CreateObject(name, &owner).AddComponent<platform::AudioSource>();
    source.volume = volume;
    source.loop = loop;
    source.playOnAwake = false;
}

}  // namespace

MusicManager& SoundObjects::Build(platform::Scene& scene) {
    platform::GameObject& object = scene.CreateObject("MusicManager");
    AddSource(scene, object, "BGM", bgmVolume, true);
    AddSource(scene, object, "ButtonClick", buttonClickVolume, false);
    return object.AddComponent<MusicManager>();
}
