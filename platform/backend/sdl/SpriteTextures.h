#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class Sprite;

// The GPU copy of each sprite, uploaded the first time it is drawn. Keyed by the sprite
// object; a texture whose sprite no longer exists is freed by Sweep (and never handed to a new
// sprite that happens to reuse the address).
class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer& renderer) : renderer_(&renderer) {}
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;
    ~SpriteTextures();

    // Null for a sprite with no pixels.
    SDL_Texture* Get(const std::shared_ptr<const Sprite>& sprite);
    void Sweep();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Sprite> sprite;
        SDL_Texture* texture = nullptr;
    };
    SDL_Texture* Upload(const Sprite& sprite);

    SDL_Renderer* renderer_;
    std::unordered_map<const Sprite*, Entry> entries_;
};

}  // namespace platform
