#pragma once

#include <SDL_pixels.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/backend/sdl/TextureAtlas.h"

struct SDL_Renderer;

namespace platform {

class Sprite;

// The GPU copy of each sprite, uploaded the first time it is drawn: packed into the sprites'
// atlas when `pack` says so, else (or when it is too large for a page) a texture of its own.
// Keyed by the sprite object; the copy of a sprite that no longer exists is freed by Sweep (and
// never handed to a new sprite that happens to reuse the address).
class SpriteTextures {
public:
    SpriteTextures(SDL_Renderer& renderer, bool pack)
        : renderer_(&renderer), pack_(pack), atlas_(renderer, kFormat) {}
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;
    ~SpriteTextures();

    // No texture for a sprite with no pixels.
    TextureAtlas::Region Get(const std::shared_ptr<const Sprite>& sprite);
    void Sweep();
    std::size_t size() const { return entries_.size(); }
    const TextureAtlas& atlas() const { return atlas_; }

private:
    // 0xRRGGBBAA words are exactly SDL's packed RGBA8888, on any byte order.
    static constexpr std::uint32_t kFormat = SDL_PIXELFORMAT_RGBA8888;

    struct Entry {
        std::weak_ptr<const Sprite> sprite;
        TextureAtlas::Region region;
    };
    TextureAtlas::Region Upload(const Sprite& sprite);
    void Free(const TextureAtlas::Region& region);

    SDL_Renderer* renderer_;
    bool pack_;
    TextureAtlas atlas_;
    std::unordered_map<const Sprite*, Entry> entries_;
};

}  // namespace platform
