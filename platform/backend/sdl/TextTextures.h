#pragma once

#include <SDL_pixels.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/backend/sdl/TextureAtlas.h"

struct SDL_Renderer;

namespace platform {

class FontSet;

// Rendered texts, kept while they are drawn: white glyphs, tinted and faded by the renderer
// when drawn, packed into the texts' atlas when `pack` says so, else (or when too large for a
// page) a texture of their own.
// The key leaves out the colour, so a fading number does not make a texture per frame. A text
// not drawn in the last `kKeepFrames` drawn frames is freed by EndFrame.
class TextTextures {
public:
    enum class LineAlign { Left, Center, Right };
    static constexpr std::uint64_t kKeepFrames = 300;

    TextTextures(SDL_Renderer& renderer, FontSet& fonts, bool pack)
        : renderer_(&renderer), fonts_(&fonts), pack_(pack), atlas_(renderer, kFormat) {}
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;
    ~TextTextures();

    // `wrapWidth` 0 breaks lines only at '\n'; `outline` > 0 the band round the glyphs, as
    // FontSet renders it. No texture for an empty text.
    TextureAtlas::Region Get(const std::string& text, int pixelSize, int wrapWidth, LineAlign align,
                             int outline = 0);
    void EndFrame();

    std::size_t size() const { return entries_.size(); }
    // How many textures were ever rendered, to tell a cache hit from a render.
    std::uint64_t rendered() const { return rendered_; }

private:
    // What the font renders glyphs in.
    static constexpr std::uint32_t kFormat = SDL_PIXELFORMAT_ARGB8888;

    using Key = std::tuple<std::string, int, int, LineAlign, int>;
    struct Entry {
        TextureAtlas::Region region;
        std::uint64_t lastUsedFrame = 0;
    };
    TextureAtlas::Region Render(const std::string& text, int pixelSize, int wrapWidth,
                                LineAlign align, int outline);
    void Free(const TextureAtlas::Region& region);

    SDL_Renderer* renderer_;
    FontSet* fonts_;
    bool pack_;
    TextureAtlas atlas_;
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t rendered_ = 0;
};

}  // namespace platform
