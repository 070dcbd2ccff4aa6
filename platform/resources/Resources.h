#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class GameObject;
class Scene;
class Sprite;
class AudioClip;

// A resource that does not exist; the message names its path.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Everything loaded by path: prefab templates (builder functions registered by the scene
// code), text assets from the shipped "assets" folder, and sprites from providers registered
// for a path prefix.
class Resources {
public:
    // Builds the template's object tree under `parent` (a root when null) and returns its root.
    using PrefabBuilder = std::function<GameObject&(Scene& scene, GameObject* parent)>;
    using SpriteProvider = std::function<std::shared_ptr<Sprite>(std::string_view path)>;
    using AudioProvider = std::function<std::shared_ptr<const AudioClip>(std::string_view path)>;

    static void RegisterPrefab(std::string path, PrefabBuilder builder);
    static bool HasPrefab(std::string_view path);
    // A new copy of the template in the current scene. With `worldPositionStays` the template's
    // own position is taken as a world position; otherwise as one relative to `parent`.
    static GameObject& Instantiate(std::string_view path, GameObject* parent = nullptr,
                                   bool worldPositionStays = false);

    // The largest shipped text is about 100 KB; far more is no asset of ours.
    static constexpr std::uintmax_t largestTextAsset = 16u << 20;
    // The deepest shipped JSON nests about eight levels.
    static constexpr std::size_t deepestJsonAsset = 64;

    // The text of "assets/<path>" with the extension ".json" or ".txt" (or none), at most
    // largestTextAsset bytes. A path that would leave the assets folder is a ResourceError.
    static std::string LoadText(std::string_view path);
    static std::optional<std::string> TryLoadText(std::string_view path);

    static void RegisterSpriteProvider(std::string prefix, SpriteProvider provider);
    // The sprite at `path`, or null when no provider has one or the path leaves the assets.
    static std::shared_ptr<Sprite> LoadSprite(std::string_view path);

    static void RegisterAudioProvider(std::string prefix, AudioProvider provider);
    // The clip at `path`, or null when no provider has one or the path leaves the assets.
    static std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path);

    static std::filesystem::path AssetFolder();
    static void SetAssetFolder(std::filesystem::path folder);

    // Forgets prefabs and providers (tests).
    static void Reset();
};

}  // namespace platform
