/*
 * Answers every lookup by path from one process-wide table of prefab builders, sprite and audio
 * providers and the asset folder. Code registers builders and providers first; later calls find
 * them by exact path for prefabs or by prefix for sprites and clips. Text comes from disk instead,
 * under a folder that is located on first need and then remembered. Sprite, audio and text paths
 * pass AssetPath::Problem before anything else is tried.
 */
#include "platform/resources/Resources.h"

#include <map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TextFile.h"
#include "platform/resources/AssetPath.h"
#include "platform/resources/ShippedFolder.h"
#include "platform/system/Utf8Path.h"

namespace platform {

namespace {

struct Registry {
    // The transparent comparator lets find() take a string_view without building a string.
    std::map<std::string, Resources::PrefabBuilder, std::less<>> prefabs;
    // A vector rather than a map, because registration order decides which provider is asked
    // first.
    std::vector<std::pair<std::string, Resources::SpriteProvider>> spriteProviders;
    std::vector<std::pair<std::string, Resources::AudioProvider>> audioProviders;
    // Empty until AssetFolder() finds the folder or SetAssetFolder() names one.
    std::optional<std::filesystem::path> assetFolder;
};

// Built on the first call, so code that registers during static initialisation finds it ready
// whatever the order of the source files.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Asks the providers registered for a prefix of `path`, in registration order, until one has it.
// Nothing outside the assets folder is provided, whoever provides it.
template <class Provider>
auto FirstProvided(const std::vector<std::pair<std::string, Provider>>& providers,
                   std::string_view path) -> decltype(providers.front().second(path)) {
    // A returned value is the reason to refuse the path, so having one means null here.
    if (AssetPath::Problem(path)) {
        return nullptr;
    }
    // With "Icon/" and then "Icon/Item/" registered, "Icon/Item/IronOre" goes to the first
    // provider, and to the second only if the first returns null. Each receives the full path,
    // prefix included.
    for (const auto& [prefix, provider] : providers) {
        if (path.starts_with(prefix)) {
            if (auto found = provider(path)) {
                return found;
            }
        }
    }
    return nullptr;
}

}  // namespace

void Resources::RegisterPrefab(std::string path, PrefabBuilder builder) {
    // Registering a path again replaces its builder, whereas providers for the same prefix add up.
    TheRegistry().prefabs[std::move(path)] = std::move(builder);
}

bool Resources::HasPrefab(std::string_view path) {
    return TheRegistry().prefabs.find(path) != TheRegistry().prefabs.end();
}

GameObject& Resources::Instantiate(std::string_view path, GameObject* parent,
                                   bool worldPositionStays) {
    const auto found = TheRegistry().prefabs.find(path);
    if (found == TheRegistry().prefabs.end()) {
        throw ResourceError("No prefab template is registered under \"" + std::string(path) + "\"");
    }
    // A parent decides the scene, even when another one is current.
    Scene* scene = parent ? &parent->scene() : Scene::Current();
    if (!scene) {
        throw ResourceError("\"" + std::string(path) + "\" was instantiated with no scene running");
    }
    GameObject& root = found->second(*scene, parent);
    // The builder's numbers are reread as world coordinates: a template at x 1 under an unrotated,
    // unscaled parent at x 5 ends at world x 1, not 6.
    if (worldPositionStays && parent) {
        root.transform.SetPosition(root.transform.localPosition);
    }
    return root;
}

std::filesystem::path Resources::AssetFolder() {
    auto& folder = TheRegistry().assetFolder;
    if (!folder) {
        // When the search throws, the folder stays unset and the next call searches again.
        folder = FindShippedFolder("assets");
    }
    return *folder;
}

void Resources::SetAssetFolder(std::filesystem::path folder) {
    TheRegistry().assetFolder = std::move(folder);
}

std::optional<std::string> Resources::TryLoadText(std::string_view path) {
    if (const auto problem = AssetPath::Problem(path)) {
        throw ResourceError("The text asset " + *problem);
    }
    // The path as written comes last, so "notes.txt" is tried as "notes.txt.json" and
    // "notes.txt.txt" before "notes.txt" itself.
    for (const char* extension : {".json", ".txt", ""}) {
        const auto file = AssetFolder() / (std::string(path) + extension);
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            continue;
        }
        std::string reason;
        if (auto text = TextFile::Read(file, largestTextAsset, &reason)) {
            return text;
        }
        // A file that exists but cannot be read ends the search; falling through to the next
        // extension would hide the failure.
        throw ResourceError("The asset \"" + Utf8FromPath(file) +
                            "\" could not be read: " + reason);
    }
    return std::nullopt;
}

std::string Resources::LoadText(std::string_view path) {
    if (auto text = TryLoadText(path)) {
        return *text;
    }
    throw ResourceError("The text asset \"" + std::string(path) + "\" is missing from " +
                        Utf8FromPath(AssetFolder()));
}

void Resources::RegisterSpriteProvider(std::string prefix, SpriteProvider provider) {
    TheRegistry().spriteProviders.emplace_back(std::move(prefix), std::move(provider));
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
    return FirstProvided(TheRegistry().spriteProviders, path);
}

void Resources::RegisterAudioProvider(std::string prefix, AudioProvider provider) {
    TheRegistry().audioProviders.emplace_back(std::move(prefix), std::move(provider));
}

std::shared_ptr<const AudioClip> Resources::LoadAudioClip(std::string_view path) {
    return FirstProvided(TheRegistry().audioProviders, path);
}

// The asset folder is kept, whether it was found or set.
void Resources::Reset() {
    TheRegistry().prefabs.clear();
    TheRegistry().spriteProviders.clear();
    TheRegistry().audioProviders.clear();
}

}  // namespace platform
