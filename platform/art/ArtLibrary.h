#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/ArtBook.h"
#include "platform/art/ArtPicture.h"
#include "platform/render/Sprite.h"

namespace platform {

// Every picture definition of the game by name ("Helmet/IronHelm", "Icon/Item/IronOre"), with
// their palettes. Pictures are painted at `resolution` pixels per reference pixel and become
// sprites of 100 * resolution pixels per world unit, so their world size does not depend on it.
// Keep a library in a shared_ptr: its sprites hold on to it until they are painted.
class ArtLibrary : public std::enable_shared_from_this<ArtLibrary> {
public:
    static constexpr float kDefaultResolution = 2;

    static std::shared_ptr<ArtLibrary> Create(float resolution = kDefaultResolution);
    // Every "*.json" under `folder` (in name order), finished. Throws ArtError.
    static std::shared_ptr<ArtLibrary> LoadFolder(const std::filesystem::path& folder,
                                                  float resolution = kDefaultResolution);
    // The shipped definitions of assets/Art, loaded once per process. Throws ArtError.
    static std::shared_ptr<const ArtLibrary> Shared();

    // Throws ArtError when a picture or palette name is already taken.
    void Add(ArtBook book);
    // Resolves the palettes and checks every picture without painting it: unknown colours,
    // palettes and pictures, pictures that use themselves. Throws ArtError. Call after the last
    // Add and before painting.
    void Finish();

    float resolution() const { return resolution_; }
    const ArtPicture* Find(std::string_view name) const;
    const ArtPalette* FindPalette(std::string_view name) const;
    std::vector<std::string> Names() const;

    PixelImage Paint(std::string_view name) const;
    PixelImage Paint(const ArtPicture& picture) const;
    // A sprite that paints the picture on first draw; the same sprite for every call with the
    // same name. Null for an unknown name.
    std::shared_ptr<Sprite> MakeSprite(std::string_view name) const;
    // Lets Resources::LoadSprite find the pictures whose names start with `prefix`.
    void ProvideSprites(std::string prefix) const;

private:
    explicit ArtLibrary(float resolution) : resolution_(resolution) {}
    void ResolvePalette(const std::string& name, std::vector<std::string>& chain);

    float resolution_;
    std::map<std::string, ArtPicture, std::less<>> pictures_;
    std::map<std::string, std::map<std::string, std::string>> rawPalettes_;
    std::map<std::string, std::string> paletteFiles_;
    std::map<std::string, ArtPalette, std::less<>> palettes_;
    mutable std::mutex spritesMutex_;
    // Weak: each sprite keeps the library alive, so a strong cache would keep both forever.
    mutable std::map<std::string, std::weak_ptr<Sprite>, std::less<>> sprites_;
};

}  // namespace platform
