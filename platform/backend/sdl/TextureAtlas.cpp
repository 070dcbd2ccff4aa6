/*
 * Packs pictures into square pages by cutting each page into horizontal shelves, whose free spans
 * are kept sorted by x. Add goes through the pages, lets Place reserve room and Upload fill it;
 * Remove returns the room and joins it with free neighbours. Place and Upload work on framed
 * rectangles, one pixel larger on each side, while a Region covers the picture alone. A packed
 * region must be removed just once and unchanged, because the page's count and spans depend on it.
 */
#include "platform/backend/sdl/TextureAtlas.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

namespace {

// Every channel is full, so the order of the channels in a 32-bit page format makes no difference.
constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;
// Shelves are made a little taller than their first picture, so that later ones of about its
// height fit too.
constexpr int kShelfStep = 8;

SDL_Rect Framed(const SDL_Rect& picture) {
    return {picture.x - 1, picture.y - 1, picture.w + 2, picture.h + 2};
}

// A reported maximum of 0 counts as no limit. Pages are square, so the smaller side decides:
// limits of 1024 by 4096 give 1024.
int PageSize(SDL_Renderer& renderer, int wanted) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    const int most = std::min(info.max_texture_width > 0 ? info.max_texture_width : wanted,
                              info.max_texture_height > 0 ? info.max_texture_height : wanted);
    return std::min(wanted, most);
}

}  // namespace

TextureAtlas::TextureAtlas(SDL_Renderer& renderer, std::uint32_t format)
    : renderer_(&renderer), format_(format), pageSize_(PageSize(renderer, kPageSize)) {}

TextureAtlas::~TextureAtlas() {
    for (const Page& page : pages_) {
        SDL_DestroyTexture(page.texture);
    }
}

std::optional<TextureAtlas::Region> TextureAtlas::Add(const void* pixels, std::uint32_t format,
                                                      int pitch, int width, int height) {
    if (width <= 0 || height <= 0 || width > largest() || height > largest()) {
        return std::nullopt;
    }
    // The round after the last page makes a new one to try; when that fails, the caller gets no
    // region.
    for (std::size_t tried = 0; tried <= pages_.size(); ++tried) {
        if (tried == pages_.size() && !MakePage()) {
            break;
        }
        // Taken only after MakePage, whose push_back may move the pages.
        Page& page = pages_[tried];
        if (const auto framed = Place(page, width, height)) {
            Upload(page, *framed, pixels, format, pitch);
            ++page.pictures;
            return Region{page.texture, {framed->x + 1, framed->y + 1, width, height}, true};
        }
    }
    return std::nullopt;
}

void TextureAtlas::Remove(const Region& region) {
    const auto page = std::ranges::find(pages_, region.texture, &Page::texture);
    if (page == pages_.end()) {
        return;
    }
    // The white pixels are not counted, so 0 means that only they are left. Reset drops the
    // shelves altogether, hence the return before they are searched.
    if (--page->pictures == 0) {
        Reset(*page);
        return;
    }
    const SDL_Rect framed = Framed(region.rect);
    // Every picture lies at the top of its shelf, so the framed y identifies the shelf.
    const auto shelf = std::ranges::find(page->shelves, framed.y, &Shelf::y);
    if (shelf == page->shelves.end()) {
        return;
    }
    auto& free = shelf->free;
    // Sorted insertion puts spans that touch next to each other. Giving back x 10, width 20
    // between the spans 0 to 10 and 30 to 50 first grows it to 10 to 50, then the span before it
    // to 0 to 50.
    auto at = free.insert(std::ranges::lower_bound(free, framed.x, {}, &Span::x),
                          Span{framed.x, framed.w});
    if (const auto next = std::next(at); next != free.end() && at->x + at->width == next->x) {
        at->width += next->width;
        free.erase(next);
    }
    if (at != free.begin()) {
        if (const auto before = std::prev(at); before->x + before->width == at->x) {
            before->width += at->width;
            free.erase(at);
        }
    }
}

// The first free span of a shelf of about the picture's height, else a new shelf.
std::optional<SDL_Rect> TextureAtlas::Place(Page& page, int width, int height) const {
    const int framedWidth = width + 2;
    const int framedHeight = height + 2;
    for (Shelf& shelf : page.shelves) {
        // A shelf may be taller by a quarter and one step at most, so that low pictures do not use
        // up tall shelves. A picture 40 high is 42 framed and takes shelves from 42 to 60.
        if (shelf.height < framedHeight ||
            shelf.height > framedHeight + framedHeight / 4 + kShelfStep) {
            continue;
        }
        const auto span = std::ranges::find_if(
            shelf.free, [&](const Span& free) { return free.width >= framedWidth; });
        if (span != shelf.free.end()) {
            const SDL_Rect framed{span->x, shelf.y, framedWidth, framedHeight};
            // Cutting from the left end keeps the spans sorted; `framed` has already copied the
            // old x.
            span->x += framedWidth;
            span->width -= framedWidth;
            if (span->width == 0) {
                shelf.free.erase(span);
            }
            return framed;
        }
    }
    // Rounded up to a whole step: 42 becomes 48.
    const int shelfHeight = (framedHeight + kShelfStep - 1) / kShelfStep * kShelfStep;
    if (framedWidth > pageSize_ || page.nextShelf + shelfHeight > pageSize_) {
        return std::nullopt;
    }
    page.shelves.push_back({page.nextShelf, shelfHeight, {{framedWidth, pageSize_ - framedWidth}}});
    page.nextShelf += shelfHeight;
    return SDL_Rect{0, page.shelves.back().y, framedWidth, framedHeight};
}

bool TextureAtlas::MakePage() {
    if (pages_.size() >= kMostPages) {
        return false;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, pageSize_, pageSize_);
    if (texture == nullptr) {
        return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    pages_.push_back({texture, {}, 0, 0});
    Reset(pages_.back());
    return true;
}

// Empty but for the white pixels, framed in white as every picture is framed in its edge.
void TextureAtlas::Reset(Page& page) const {
    page.shelves.clear();
    page.nextShelf = 0;
    page.pictures = 0;
    // On an empty page this reserves the corner at 0, 0, so the picture inside the frame lies
    // exactly at kWhite.
    if (const auto white = Place(page, kWhite.w, kWhite.h)) {
        const std::uint32_t pixel = kOpaqueWhite;
        Upload(page, *white, &pixel, format_, sizeof pixel);
    }
}

// The picture converted into the pages' format with a frame of its edge pixels around it.
void TextureAtlas::Upload(const Page& page, const SDL_Rect& framed, const void* pixels,
                          std::uint32_t format, int pitch) const {
    const int width = framed.w - 2;
    const int height = framed.h - 2;
    std::vector<std::uint32_t> framedPixels(static_cast<std::size_t>(framed.w) * framed.h);
    const auto at = [&](int x, int y) -> std::uint32_t& {
        return framedPixels[static_cast<std::size_t>(y) * framed.w + x];
    };
    // Written from (1, 1) with the framed row length as pitch, which leaves the border free for
    // the copies below. The buffer takes four bytes per pixel, so the pages' format must too.
    SDL_ConvertPixels(width, height, format, pixels, pitch, format_, &at(1, 1), framed.w * 4);
    for (int y = 1; y <= height; ++y) {
        at(0, y) = at(1, y);
        at(width + 1, y) = at(width, y);
    }
    // Whole rows are copied after the side columns are filled, which gives the corners their
    // pixels as well.
    std::copy_n(&at(0, 1), framed.w, &at(0, 0));
    std::copy_n(&at(0, height), framed.w, &at(0, height + 1));
    SDL_UpdateTexture(page.texture, &framed, framedPixels.data(), framed.w * 4);
}

}  // namespace platform
