#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class FontSet;

// A rendered label: white glyphs, tinted and faded by the renderer when drawn.
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// Rendered texts, kept while they are drawn. The key leaves out the colour: labels are
// rendered white and tinted when drawn, so a fading number does not make a texture per frame.
// A text not drawn in the last `kKeepFrames` drawn frames is freed by EndFrame.
class TextTextures {
public:
    enum class LineAlign { Left, Center, Right };
    static constexpr std::uint64_t kKeepFrames = 300;

    TextTextures(SDL_Renderer& renderer, FontSet& fonts) : renderer_(&renderer), fonts_(&fonts) {}
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;
    ~TextTextures();

    // `wrapWidth` 0 breaks lines only at '\n'; `outline` > 0 the band round the glyphs, as
    // FontSet renders it. An empty texture for an empty text.
    TextTexture Get(const std::string& text, int pixelSize, int wrapWidth, LineAlign align,
                    int outline = 0);
    void EndFrame();

    std::size_t size() const { return entries_.size(); }
    // How many textures were ever rendered, to tell a cache hit from a render.
    std::uint64_t rendered() const { return rendered_; }

private:
    using Key = std::tuple<std::string, int, int, LineAlign, int>;
    struct Entry {
        TextTexture texture;
        std::uint64_t lastUsedFrame = 0;
    };
    TextTexture Render(const std::string& text, int pixelSize, int wrapWidth, LineAlign align,
                       int outline);

    SDL_Renderer* renderer_;
    FontSet* fonts_;
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t rendered_ = 0;
};

}  // namespace platform
