/*
 * Keeps one texture per live sprite, looked up by address and checked through a weak pointer. Get
 * uploads on a miss, and Sweep frees the textures of sprites that are gone. The textures must be
 * released before their SDL renderer is destroyed.
 */
#include "platform/backend/sdl/SpriteTextures.h"

#include <SDL.h>

#include <string>

#include "platform/backend/sdl/SdlError.h"
#include "platform/render/Sprite.h"

namespace platform {

SpriteTextures::~SpriteTextures() {
    for (auto& [key, entry] : entries_) {
        SDL_DestroyTexture(entry.texture);
    }
}

SDL_Texture* SpriteTextures::Upload(const Sprite& sprite) {
    const PixelImage& image = sprite.Pixels();
    const auto expected = static_cast<std::size_t>(image.width) * image.height;
    // SDL_UpdateTexture trusts the given size, so a short pixel buffer would be read past its end.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        return nullptr;
    }
    // 0xRRGGBBAA words are exactly SDL's packed RGBA8888, on any byte order.
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888,
                                             SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (texture == nullptr) {
        throw SdlError::Last("The sprite \"" + sprite.name() + "\" cannot become a texture");
    }
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

SDL_Texture* SpriteTextures::Get(const std::shared_ptr<const Sprite>& sprite) {
    if (!sprite) {
        return nullptr;
    }
    auto found = entries_.find(sprite.get());
    // An expired entry locks to null and cannot equal the sprite, so a new sprite at an old
    // address fails this test and the stale texture is replaced.
    if (found != entries_.end() && found->second.sprite.lock() == sprite) {
        return found->second.texture;
    }
    if (found != entries_.end()) {
        SDL_DestroyTexture(found->second.texture);
        entries_.erase(found);
    }
    SDL_Texture* texture = Upload(*sprite);
    // A null result is stored as well, so a sprite without pixels is not tried again; a throw
    // stores nothing.
    entries_.emplace(sprite.get(), Entry{sprite, texture});
    return texture;
}

void SpriteTextures::Sweep() {
    std::erase_if(entries_, [](const auto& item) {
        if (!item.second.sprite.expired()) {
            return false;
        }
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

}  // namespace platform
