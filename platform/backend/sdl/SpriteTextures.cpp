/*
 * Makes a texture for a sprite on request and caches it under the sprite object's address. Get
 * answers from the cache or calls Upload, which tries the shared atlas first and falls back to a
 * separate texture, while Free undoes whichever of the two was done. Entries hold their sprite
 * weakly, so the cache keeps no sprite alive.
 */
#include "platform/backend/sdl/SpriteTextures.h"

#include <SDL.h>

#include <string>

#include "platform/backend/sdl/SdlError.h"
#include "platform/render/Sprite.h"

namespace platform {

// atlas_ still exists here, since members are destroyed after this body.
SpriteTextures::~SpriteTextures() {
    for (auto& [key, entry] : entries_) {
        Free(entry.region);
    }
}

TextureAtlas::Region SpriteTextures::Upload(const Sprite& sprite) {
    const PixelImage& image = sprite.Pixels();
    // `rgba` holds one element per pixel, so the count is not multiplied by four as the pitch is.
    const auto expected = static_cast<std::size_t>(image.width) * image.height;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        return {};
    }
    const int pitch = image.width * 4;
    if (pack_) {
        if (const auto packed =
                atlas_.Add(image.rgba.data(), kFormat, pitch, image.width, image.height)) {
            return *packed;
        }
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (texture == nullptr) {
        throw SdlError::Last("The sprite \"" + sprite.name() + "\" cannot become a texture");
    }
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), pitch);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {texture, {0, 0, image.width, image.height}, false};
}

void SpriteTextures::Free(const TextureAtlas::Region& region) {
    // Get also caches the empty region of a sprite without usable pixels, which holds nothing to
    // give back.
    if (region.texture == nullptr) {
        return;
    }
    if (region.packed) {
        atlas_.Remove(region);
    } else {
        SDL_DestroyTexture(region.texture);
    }
}

TextureAtlas::Region SpriteTextures::Get(const std::shared_ptr<const Sprite>& sprite) {
    if (!sprite) {
        return {};
    }
    auto found = entries_.find(sprite.get());
    // A dead sprite's lock is null and differs from `sprite`, so its leftover copy is replaced
    // below.
    if (found != entries_.end() && found->second.sprite.lock() == sprite) {
        return found->second.region;
    }
    if (found != entries_.end()) {
        Free(found->second.region);
        entries_.erase(found);
    }
    const TextureAtlas::Region region = Upload(*sprite);
    entries_.emplace(sprite.get(), Entry{sprite, region});
    return region;
}

void SpriteTextures::Sweep() {
    std::erase_if(entries_, [this](const auto& item) {
        if (!item.second.sprite.expired()) {
            return false;
        }
        Free(item.second.region);
        return true;
    });
}

}  // namespace platform
