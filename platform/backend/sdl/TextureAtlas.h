#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <optional>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Small pictures packed side by side into a few large textures, the pages, so that consecutive
// commands drawing from one page are one draw call: SDL joins draws of one texture that follow
// each other. Each picture is framed by a copy of its own edge pixels, so that filtering at its
// edges reads what a texture of its own would (its edge again) and never a neighbour. Each page
// keeps a few white pixels, from which a fill is drawn without leaving the page.
class TextureAtlas {
public:
    // Where a picture lies: a page, or a texture of its own, and the rectangle inside it.
    struct Region {
        SDL_Texture* texture = nullptr;
        SDL_Rect rect{};
        // False for a texture of its own, which keeps no white pixels.
        bool packed = false;
    };

    // Pages in the SDL pixel `format` of the pictures they will hold, so that drawing from a page
    // blends exactly as drawing from a texture of their own does.
    TextureAtlas(SDL_Renderer& renderer, std::uint32_t format);
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;
    ~TextureAtlas();

    // Packs a picture of pixels in the SDL pixel `format`, `pitch` bytes a row; none when it is
    // larger than `largest` or no page has room and no new one can be made.
    std::optional<Region> Add(const void* pixels, std::uint32_t format, int pitch, int width,
                              int height);
    // Gives the region's room back; a page that holds nothing any more starts afresh.
    void Remove(const Region& region);

    // The white pixels every page keeps, for a fill drawn from it.
    static constexpr SDL_Rect kWhite{1, 1, 1, 1};
    // A picture wider or taller than this keeps a texture of its own.
    int largest() const { return pageSize_ / 4; }
    std::size_t pages() const { return pages_.size(); }

private:
    struct Span {
        int x = 0;
        int width = 0;
    };
    // A row of pictures of about one height, with the spans of it still free.
    struct Shelf {
        int y = 0;
        int height = 0;
        std::vector<Span> free;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        std::vector<Shelf> shelves;
        int nextShelf = 0;
        int pictures = 0;
    };

    // A texture enough for a few screens of pictures, and one a page never outgrows.
    static constexpr int kPageSize = 2048;
    static constexpr std::size_t kMostPages = 4;

    std::optional<SDL_Rect> Place(Page& page, int width, int height) const;
    bool MakePage();
    void Reset(Page& page) const;
    void Upload(const Page& page, const SDL_Rect& framed, const void* pixels, std::uint32_t format,
                int pitch) const;

    SDL_Renderer* renderer_;
    std::uint32_t format_;
    int pageSize_;
    std::vector<Page> pages_;
};

}  // namespace platform
