/*
 * Packs small pictures into a texture atlas and checks where they land, what the page holds and
 * how room is reused. The fixture builds the atlas on a small window's renderer; Add packs a
 * picture of one colour, and Read copies part of a page back to memory. The tests judge a region
 * by its rectangle widened by one pixel on each side, since that border belongs to the picture
 * too.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/backend/sdl/SdlLibrary.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/backend/sdl/TextureAtlas.h"

namespace platform {
namespace {

using Region = TextureAtlas::Region;

// The size grows by two because the origin also moves back by one: {5, 5, 2, 2} becomes {4, 4, 4,
// 4}.
SDL_Rect Framed(const SDL_Rect& rect) {
    return {rect.x - 1, rect.y - 1, rect.w + 2, rect.h + 2};
}

// Rectangles that only share an edge do not overlap, so frames may lie side by side.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return SDL_HasIntersection(&a, &b) == SDL_TRUE;
}

// Pictures of one colour each, packed on SDL's dummy driver, whose renderer draws in software.
class TextureAtlasTest : public ::testing::Test {
protected:
    Region Add(int width, int height, std::uint32_t argb = 0xFF336699) {
        const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, argb);
        const auto region =
            atlas.Add(pixels.data(), SDL_PIXELFORMAT_ARGB8888, width * 4, width, height);
        // A failed packing is recorded without stopping the test; the caller then gets an empty
        // Region.
        EXPECT_TRUE(region) << width << "x" << height << " was not packed";
        return region.value_or(Region{});
    }

    // The page's pixels in `rect`, drawn one to one into a target and read back.
    std::vector<std::uint32_t> Read(SDL_Texture* page, const SDL_Rect& rect) {
        SDL_Renderer* renderer = &window.renderer();
        SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_TARGET, rect.w, rect.h);
        SDL_SetRenderTarget(renderer, target);
        // Without blending the copy carries the page's own alpha and colour; blended, it would
        // also depend on what the new target held.
        SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, page, &rect, nullptr);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(rect.w) * rect.h);
        // Reads from the current render target, so this has to come before the target is reset.
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             rect.w * 4);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
        SDL_DestroyTexture(target);
        return pixels;
    }

    // Declaration order matters: the atlas uses the window's renderer, so it is built last and
    // destroyed first, and the library outlasts both.
    SdlLibrary library;
    SdlWindow window{WindowOptions{"Quillmere", 320, 180, true}};
    TextureAtlas atlas{window.renderer(), SDL_PIXELFORMAT_ARGB8888};
};

TEST_F(TextureAtlasTest, PicturesShareAPageWithoutTouchingEachOtherOrTheWhitePixels) {
    std::vector<Region> packed;
    for (const auto& [width, height] : {std::pair{128, 128},
                                        {300, 340},
                                        {92, 36},
                                        {128, 128},
                                        {36, 52},
                                        {1, 1},
                                        {204, 204},
                                        {92, 36}}) {
        packed.push_back(Add(width, height));
    }
    EXPECT_EQ(atlas.pages(), 1u);
    // Starts with the white pixels' frame and grows by one picture a round, so a new frame is
    // checked against the white one and those packed before it.
    std::vector<SDL_Rect> taken{Framed(TextureAtlas::kWhite)};
    for (const Region& region : packed) {
        EXPECT_EQ(region.texture, packed.front().texture);
        EXPECT_TRUE(region.packed);
        const SDL_Rect framed = Framed(region.rect);
        EXPECT_GE(framed.x, 0);
        EXPECT_GE(framed.y, 0);
        for (const SDL_Rect& other : taken) {
            EXPECT_FALSE(Overlap(framed, other))
                << framed.x << "," << framed.y << " meets " << other.x << "," << other.y;
        }
        taken.push_back(framed);
    }
}

TEST_F(TextureAtlasTest, APictureIsFramedInItsOwnEdgeAndTheWhitePixelsAreWhite) {
    // Red, green / blue, white.
    const std::uint32_t pixels[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    const auto region = atlas.Add(pixels, SDL_PIXELFORMAT_ARGB8888, 8, 2, 2);
    ASSERT_TRUE(region);
    const std::vector<std::uint32_t> framed = Read(region->texture, Framed(region->rect));
    // With its frame the 2x2 picture reads as 4x4 pixels. Each corner pixel fills a 2x2 block, as
    // the frame repeats the nearest edge pixel.
    const std::vector<std::uint32_t> expected{
        0xFFFF0000, 0xFFFF0000, 0xFF00FF00, 0xFF00FF00,  //
        0xFFFF0000, 0xFFFF0000, 0xFF00FF00, 0xFF00FF00,  //
        0xFF0000FF, 0xFF0000FF, 0xFFFFFFFF, 0xFFFFFFFF,  //
        0xFF0000FF, 0xFF0000FF, 0xFFFFFFFF, 0xFFFFFFFF,
    };
    EXPECT_EQ(framed, expected);
    const std::vector<std::uint32_t> white = Read(region->texture, Framed(TextureAtlas::kWhite));
    EXPECT_TRUE(
        std::ranges::all_of(white, [](std::uint32_t pixel) { return pixel == 0xFFFFFFFF; }));
}

TEST_F(TextureAtlasTest, RoomGivenBackIsUsedAgainAndAnEmptiedPageStartsAfresh) {
    const int side = atlas.largest();
    std::vector<Region> packed;
    // Fills the first page and starts a second.
    while (atlas.pages() < 2) {
        packed.push_back(Add(side, side));
    }
    const Region last = packed.back();
    packed.pop_back();
    // The copy in packed[1] still holds the old position, and the next picture of the same size
    // must land exactly there.
    atlas.Remove(packed[1]);
    const Region again = Add(side, side);
    EXPECT_EQ(again.texture, packed[1].texture);
    EXPECT_EQ(again.rect.x, packed[1].rect.x);
    EXPECT_EQ(again.rect.y, packed[1].rect.y);

    // This was the only picture on the second page, so the page has to fill from its start again
    // while the count stays at two.
    atlas.Remove(last);
    EXPECT_EQ(Add(side, side).rect.y, last.rect.y) << "the emptied second page begins again";
    EXPECT_EQ(atlas.pages(), 2u);
}

TEST_F(TextureAtlasTest, APictureTooLargeOrEmptyIsNotPacked) {
    const int side = atlas.largest() + 1;
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side) * 4);
    // One pixel wider than the limit, then zero wide. Neither may open a page.
    EXPECT_FALSE(atlas.Add(pixels.data(), SDL_PIXELFORMAT_ARGB8888, side * 4, side, 4));
    EXPECT_FALSE(atlas.Add(pixels.data(), SDL_PIXELFORMAT_ARGB8888, 4, 0, 4));
    EXPECT_EQ(atlas.pages(), 0u);
}

}  // namespace
}  // namespace platform
