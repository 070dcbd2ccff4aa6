/*
 * Hooks the art library and the sound synthesizer up to resource paths, so that later loads by
 * path reach them. Pictures and sounds are registered separately: a failure in the first is logged
 * and the second still goes ahead. Clips pass through a cache that the registered callback keeps
 * alive.
 */
#include "Art/ArtProviders.h"

#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/art/ArtError.h"
#include "platform/art/ArtLibrary.h"
#include "platform/audio/Synth.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace {

// A sound that cannot be made plays as silence rather than stopping the scene that asked.
void LeaveOut(const std::exception& error) {
    platform::Log::Error(std::string("Sound left out: ") + error.what());
}

// Each clip is read once per process, so every source shares its samples.
class ClipCache {
public:
    std::shared_ptr<const platform::AudioClip> Load(std::string_view path) {
        // The lock is held through loading as well, so two threads asking for the same path cannot
        // both make the clip.
        std::lock_guard lock(mutex_);
        if (const auto found = clips_.find(path); found != clips_.end()) {
            return found->second;
        }
        std::shared_ptr<const platform::AudioClip> clip;
        try {
            clip = platform::Synth::LoadClip(path);
        } catch (const platform::SynthError& error) {
            LeaveOut(error);
        } catch (const platform::ResourceError& error) {
            LeaveOut(error);
        }
        // A failed clip is stored too, as null, so its error is logged once and later requests get
        // silence without another try.
        clips_.emplace(std::string(path), clip);
        return clip;
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const platform::AudioClip>, std::less<>> clips_;
};

}  // namespace

void ArtProviders::Register() {
    try {
        const auto library = platform::ArtLibrary::Shared();
        // An ArtError ends the loop, so prefixes after the failing one are not provided.
        for (const std::string_view prefix : spritePrefixes) {
            library->ProvideSprites(std::string(prefix));
        }
    } catch (const platform::ArtError& error) {
        platform::Log::Error(std::string("Pictures left out: ") + error.what());
    }
    auto cache = std::make_shared<ClipCache>();
    platform::Resources::RegisterAudioProvider(
        std::string(soundPrefix), [cache](std::string_view path) { return cache->Load(path); });
}
