/*
 * Draws lists of commands into a hidden window and checks the outcome in two ways: by pixels,
 * saved as a PNG and read back, and by the renderer's own counts of presents, still commands and
 * textures. Small helpers build single commands, Show draws a list unless it equals the last one,
 * and Picture reads the screenshot. The counts matter because an image alone can't tell whether
 * work was saved. The last test stands apart and checks the error for a missing font.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/sdl/FontLocator.h"
#include "platform/backend/sdl/FontMetrics.h"
#include "platform/backend/sdl/FontSet.h"
#include "platform/backend/sdl/SdlLibrary.h"
#include "platform/backend/sdl/SdlRenderer.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/render/DrawCommand.h"
#include "platform/render/Sprite.h"
#include "platform/system/ScratchFolder.h"
#include "platform/system/Utf8Path.h"

namespace platform {
namespace {

constexpr int kWidth = 800;  // the smallest window the game allows
constexpr int kHeight = 450;

// The colour is written 0xRRGGBBAA, so 0xFF0000FF is opaque red. The sprite gets a function that
// makes its 16 pixels, not the pixels themselves.
std::shared_ptr<const Sprite> SolidSprite(std::uint32_t rgba) {
    return std::make_shared<Sprite>("solid", Vector2{4, 4}, [rgba] {
        return PixelImage{4, 4, std::vector<std::uint32_t>(16, rgba)};
    });
}

DrawCommand Fill(PixelRect dest, Color color) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Fill;
    command.dest = dest;
    command.color = color;
    return command;
}

DrawCommand SpriteAt(PixelRect dest, std::shared_ptr<const Sprite> sprite) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Sprite;
    command.dest = dest;
    command.sprite = std::move(sprite);
    return command;
}

// The text is centred in `dest`, and where its strokes fall depends on the font found, so tests
// count pixels over an area and don't probe single ones.
DrawCommand Label(PixelRect dest, std::string text, Color color = Color::White()) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Text;
    command.dest = dest;
    command.text = std::move(text);
    command.fontSize = 40;
    command.color = color;
    command.alignment = TextAnchor::MiddleCenter;
    return command;
}

struct Rgb {
    int r, g, b;
};

// A PNG read back as plain RGB pixels.
class Picture {
public:
    // A file that can't be read leaves the surface null. The size and At need a loaded picture, so
    // ask loaded() first.
    explicit Picture(const std::filesystem::path& file) {
        SDL_Surface* loaded = IMG_Load(platform::Utf8FromPath(file).c_str());
        if (loaded != nullptr) {
            // RGBA32 fixes the order of the bytes in memory on every platform, which is what lets
            // At read red, green and blue as bytes 0, 1 and 2 whatever format the PNG had.
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    // SDL_FreeSurface accepts null, so a picture that failed to load needs no check.
    ~Picture() { SDL_FreeSurface(surface_); }
    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Rgb At(int x, int y) const {
        // Rows are stepped by the pitch in bytes, as SDL may pad them beyond four bytes a pixel.
        // Pixel (3, 2) starts at 2 * pitch + 12.
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const Uint8* pixel = row + x * 4;
        return {pixel[0], pixel[1], pixel[2]};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// A hidden window on SDL's dummy video driver, drawn into by the game's renderer.
class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The members below are built before SetUp runs, so the video driver has been chosen by
        // now. It is left to the environment, and on another one the tests stop here.
        ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "dummy");
        folder = platform::CreateScratchFolder("quillmere-sdl-");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The order of these members matters. Each is built from those above it, and they are
    // destroyed from the bottom up, so the renderer goes before the window it draws into, and the
    // window before SDL.
    SdlLibrary library;
    FontSet fonts{FontLocator::FindChineseFont()};
    SdlWindow window{WindowOptions{"Quillmere", kWidth, kHeight, true}};
    FontMetrics metrics{fonts};
    SdlRenderer renderer{window.renderer(), fonts, metrics, SdlRenderer::Packing::OwnTextures};
    std::filesystem::path folder;
};

TEST_F(SdlRendererTest, ScreenshotShowsSpritesFillsBlendingClipsAndChineseText) {
    EXPECT_TRUE(window.software()) << "the dummy driver has only the software renderer";
    DrawList list{
        Fill({0, 0, kWidth, kHeight}, {0x1E / 255.0f, 0x22 / 255.0f, 0x30 / 255.0f, 1}),
        SpriteAt({10, 10, 40, 40}, SolidSprite(0xFF0000FF)),
        Fill({60, 10, 40, 40}, {0, 0, 1, 1}),
        Fill({110, 10, 40, 40}, {1, 1, 1, 0.5f}),
        Label({0, 100, kWidth, 60}, "挂机冒险"),
    };
    DrawCommand clipped = Fill({160, 10, 40, 40}, {0, 1, 0, 1});
    // The clip covers the left half of the fill, x 160 to 180. The probe at 170 must see green and
    // the one at 190 the background.
    clipped.clip = PixelRect{160, 10, 20, 40};
    list.push_back(clipped);
    DrawCommand tinted = SpriteAt({210, 10, 40, 40}, SolidSprite(0xFFFFFFFF));
    // The command's colour multiplies the sprite's: white times yellow gives yellow.
    tinted.color = {1, 1, 0, 1};
    list.push_back(tinted);

    ASSERT_TRUE(renderer.Show(list));
    const auto file = folder / "shot.png";
    renderer.SaveScreenshot(file);

    Picture picture(file);
    ASSERT_TRUE(picture.loaded()) << IMG_GetError();
    EXPECT_EQ(picture.width(), kWidth);
    EXPECT_EQ(picture.height(), kHeight);
    struct Probe {
        const char* what;
        int x, y;
        Rgb expected;
    };
    // Each probe lies well inside its shape, away from the edges. Half white over slate is the
    // mean of the two: red is (30 + 255) / 2 = 142.5, rounded to 0x8F, and green is (34 + 255) / 2
    // = 144.5, rounded to 0x91.
    const Probe probes[] = {
        {"background", 5, 5, {0x1E, 0x22, 0x30}},
        {"sprite", 30, 30, {255, 0, 0}},
        {"fill", 80, 30, {0, 0, 255}},
        {"half white over slate", 130, 30, {0x8F, 0x91, 0x98}},
        {"clipped fill, inside", 170, 30, {0, 255, 0}},
        {"clipped fill, outside", 190, 30, {0x1E, 0x22, 0x30}},
        {"tinted sprite", 230, 30, {255, 255, 0}},
    };
    for (const Probe& probe : probes) {
        const Rgb seen = picture.At(probe.x, probe.y);
        // The margin of 2 leaves room for rounding in the blending.
        EXPECT_NEAR(seen.r, probe.expected.r, 2) << probe.what;
        EXPECT_NEAR(seen.g, probe.expected.g, 2) << probe.what;
        EXPECT_NEAR(seen.b, probe.expected.b, 2) << probe.what;
    }
    // Counts bright pixels in the label's band, y 100 to 159. The background's red is only 30, so
    // a red above 200 can only come from the white glyphs.
    int brightInText = 0;
    for (int y = 100; y < 160; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            brightInText += picture.At(x, y).r > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(brightInText, 100) << "the Chinese label drew glyphs";
}

TEST_F(SdlRendererTest, FillsCoverWholePixelsAndOneThinnerThanAPixelStillShows) {
    const Color slate{0x1E / 255.0f, 0x22 / 255.0f, 0x30 / 255.0f, 1};
    const DrawList list{Fill({0, 0, kWidth, kHeight}, slate),
                        // The edge of a frame at 800x450 whose rounded ends meet.
                        Fill({100.6f, 10, 0.83f, 40}, Color::Red()),
                        // Two fills side by side at a fraction of a pixel.
                        Fill({200.2f, 10, 10.5f, 40}, {0, 0, 1, 1}),
                        Fill({210.7f, 10, 10, 40}, {0, 1, 0, 1})};
    ASSERT_TRUE(renderer.Show(list));
    const auto file = folder / "thin.png";
    renderer.SaveScreenshot(file);
    Picture picture(file);
    ASSERT_TRUE(picture.loaded()) << IMG_GetError();
    // The fill runs from 100.6 to 101.43. Rounded, both edges fall on 101, which would leave
    // nothing to draw, so it is widened to pixel 101 while its neighbours keep the background.
    EXPECT_EQ(picture.At(101, 30).r, 255) << "the thin fill covers one pixel";
    EXPECT_EQ(picture.At(100, 30).r, 0x1E);
    EXPECT_EQ(picture.At(102, 30).r, 0x1E);
    // The first fill ends at 200.2 + 10.5 = 210.7, just where the second begins. Both edges must
    // round to 211: blue up to pixel 210 and green from 211, with no gap or overlap.
    EXPECT_EQ(picture.At(210, 30).b, 255) << "the first ends where the second begins";
    EXPECT_EQ(picture.At(211, 30).g, 255);
}

// One to one, as texts are drawn, with fills between pictures drawn from the page's white.
TEST_F(SdlRendererTest, PicturesFromAtlasPagesLookAsTheyDoFromTexturesOfTheirOwn) {
    // Shares the window, fonts and metrics with the fixture's renderer, so the packing is the only
    // difference between the two pictures.
    SdlRenderer paged{window.renderer(), fonts, metrics, SdlRenderer::Packing::Pages};
    const auto checker = std::make_shared<Sprite>("checker", Vector2{4, 4}, [] {
        std::vector<std::uint32_t> rgba(16);
        for (std::size_t i = 0; i < rgba.size(); ++i) {
            // Rows are four wide, so even and odd places line up as upright stripes, opaque orange
            // beside half-clear blue. Such sharp neighbours would show any colour bleeding in from
            // next to them on a page.
            rgba[i] = i % 2 == 0 ? 0xFF8000FF : 0x2040C080;
        }
        return PixelImage{4, 4, rgba};
    });
    const DrawList list{
        Fill({0, 0, kWidth, kHeight}, {0.2f, 0.3f, 0.4f, 1}),
        SpriteAt({10, 10, 4, 4}, checker),
        Fill({20, 10, 30, 20}, {1, 0, 0, 0.5f}),
        SpriteAt({60, 10, 4, 4}, checker),
        Fill({70, 10, 30, 20}, {0, 1, 0, 1}),
        Label({0, 100, kWidth, 60}, "挂机冒险", {1, 1, 0, 0.75f}),
        Fill({110, 10, 30, 20}, {0, 0, 1, 0.25f}),
    };
    renderer.Show(list);
    paged.Show(list);
    EXPECT_GE(paged.sprites().atlas().pages(), 1u) << "the sprite went to a page";
    const auto own = folder / "own.png";
    const auto fromPages = folder / "pages.png";
    renderer.SaveScreenshot(own);
    paged.SaveScreenshot(fromPages);

    const Picture expected(own);
    const Picture seen(fromPages);
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgb a = expected.At(x, y);
            const Rgb b = seen.At(x, y);
            differing += a.r != b.r || a.g != b.g || a.b != b.b ? 1 : 0;
        }
    }
    // No margin here, unlike the probes of the first test: both pictures come from the same
    // drawing steps, so even a difference of one in a colour counts.
    EXPECT_EQ(differing, 0);
}

TEST_F(SdlRendererTest, AnUnchangedListIsNotDrawnAgain) {
    const DrawList list{Fill({0, 0, 50, 50}, Color::Red()), Label({0, 60, 200, 50}, "点击次数：1")};
    EXPECT_TRUE(renderer.Show(list));
    EXPECT_FALSE(renderer.Show(list));
    // A copy at another address is still unchanged, because lists are compared by their contents.
    EXPECT_FALSE(renderer.Show(DrawList(list)));
    EXPECT_EQ(renderer.presentCount(), 1u);

    DrawList changed = list;
    changed[1].text = "点击次数：2";
    EXPECT_TRUE(renderer.Show(changed));
    // Makes the renderer draw even a list equal to the last one. That brings the presents to
    // three: the first list, the changed one and this.
    renderer.Invalidate();
    EXPECT_TRUE(renderer.Show(changed)) << "an exposed window is drawn again";
    EXPECT_EQ(renderer.presentCount(), 3u);
}

// A backdrop over the camera's colour and a unit walking over it, as a battle draws them.
TEST_F(SdlRendererTest, AStillBackdropIsDrawnFromItsLayerUntilItChanges) {
    const PixelRect whole{0, 0, kWidth, kHeight};
    const auto blue = SolidSprite(0x0000FFFF);
    const auto green = SolidSprite(0x00FF00FF);
    // Three commands from back to front: the camera's colour, the backdrop and the unit. Only the
    // unit depends on `unitX`.
    const auto frame = [&](const std::shared_ptr<const Sprite>& backdrop, float unitX) {
        return DrawList{Fill(whole, {0.1f, 0.1f, 0.1f, 1}), SpriteAt(whole, backdrop),
                        Fill({unitX, 80, 20, 20}, Color::Red())};
    };
    // Reads one pixel at y 90, inside the rows 80 to 100 the unit covers, so x alone decides
    // whether the unit is there.
    const auto expectAt = [&](int x, Rgb expected, const char* what) {
        const auto file = folder / "shot.png";
        renderer.SaveScreenshot(file);
        const Rgb seen = Picture(file).At(x, 90);
        EXPECT_EQ(seen.r, expected.r) << what;
        EXPECT_EQ(seen.g, expected.g) << what;
        EXPECT_EQ(seen.b, expected.b) << what;
    };

    renderer.Show(frame(blue, 10));
    EXPECT_EQ(renderer.stillCommands(), 0u) << "nothing has stood still yet";
    renderer.Show(frame(blue, 40));
    EXPECT_EQ(renderer.stillCommands(), 2u) << "the colour and the backdrop stood still";
    // The unit covered x 10 to 30 in the first frame and 40 to 60 in this one. Pixel 15 must be
    // backdrop again: a layer that had caught the unit would leave it standing there.
    expectAt(15, {0, 0, 255}, "where the unit stood");
    expectAt(45, {255, 0, 0}, "where the unit stands");

    renderer.Show(frame(green, 40));
    // The unit stayed at 40 too, but it comes after the changed backdrop. Only the unbroken run of
    // unchanged commands at the front counts, since whatever lies over a changed command has to be
    // drawn again.
    EXPECT_EQ(renderer.stillCommands(), 1u) << "only the colour stood still";
    expectAt(15, {0, 255, 0}, "the new backdrop");
    renderer.Show(frame(green, 70));
    EXPECT_EQ(renderer.stillCommands(), 2u) << "the new backdrop joined the layer";
    expectAt(45, {0, 255, 0}, "where the unit stood");
    expectAt(75, {255, 0, 0}, "where the unit stands");
}

TEST_F(SdlRendererTest, TextTexturesAreReusedAcrossColourAndPlaceAndFreedWhenUnused) {
    DrawCommand label = Label({0, 0, 200, 60}, "金币 +120");
    renderer.Show({label});
    // A fading, rising number keeps its texture.
    label.color.a = 0.5f;
    label.dest.y -= 10;
    renderer.Show({label});
    // Neither the colour nor the place is part of what the texture is kept by; they are applied
    // when it is drawn.
    EXPECT_EQ(renderer.texts().rendered(), 1u);

    const DrawCommand other = Label({0, 0, 200, 60}, "经验 +30");
    renderer.Show({other});
    EXPECT_EQ(renderer.texts().rendered(), 2u);
    EXPECT_EQ(renderer.texts().size(), 2u);
    for (std::uint64_t frame = 0; frame < TextTextures::kKeepFrames; ++frame) {
        // Without this the unchanged list would be skipped, and no frames would pass for the
        // unused label to age by.
        renderer.Invalidate();
        renderer.Show({other});
    }
    EXPECT_EQ(renderer.texts().size(), 1u) << "a label no longer shown is freed";
    // The label shown all along was not rendered anew: still one rendering for each of the two
    // texts.
    EXPECT_EQ(renderer.texts().rendered(), 2u);
}

// Numbers over a white sky: the outline rings them and the digits keep their colour over it.
TEST_F(SdlRendererTest, AnOutlinedLabelIsRingedInItsOutlineColourAndKeepsItsOwnColour) {
    // The same digits stand in both halves, outlined on the left and plain on the right, so the
    // right half serves as the measure for the left.
    DrawCommand outlined = Label({0, 100, kWidth / 2, 80}, "12345", Color::Red());
    outlined.outline = 3;
    outlined.outlineColor = {0, 0, 0.5f, 1};
    const DrawList list{Fill({0, 0, kWidth, kHeight}, Color::White()), outlined,
                        Label({kWidth / 2, 100, kWidth / 2, 80}, "12345", Color::Red())};
    ASSERT_TRUE(renderer.Show(list));
    const auto file = folder / "outline.png";
    renderer.SaveScreenshot(file);
    Picture picture(file);
    ASSERT_TRUE(picture.loaded()) << IMG_GetError();
    const auto count = [&](int left, auto&& wanted) {
        int found = 0;
        // Starts above and ends below the label's own rows, 100 to 180, so a ring that reaches
        // past them is counted as well.
        for (int y = 90; y < 190; ++y) {
            for (int x = left; x < left + kWidth / 2; ++x) {
                found += wanted(picture.At(x, y)) ? 1 : 0;
            }
        }
        return found;
    };
    // The outline's blue of 0.5 comes out near 128 with no red. The white sky fails the test on
    // red, and the red digits fail it on both.
    const auto outlineBlue = [](Rgb seen) { return seen.r < 60 && seen.b > 90; };
    const auto red = [](Rgb seen) { return seen.r > 200 && seen.g < 60 && seen.b < 60; };
    EXPECT_GT(count(0, outlineBlue), 300) << "the outline rings the digits";
    EXPECT_EQ(count(kWidth / 2, outlineBlue), 0) << "a label without one has none";
    // Half is enough, because pixels at the edges of the strokes mix with the dark ring and may no
    // longer pass as red. A ring drawn over the digits would leave far fewer.
    EXPECT_GT(count(0, red), count(kWidth / 2, red) / 2) << "the digits are drawn over the ring";
    EXPECT_EQ(renderer.texts().size(), 2u) << "both share the digits; the ring is one more";
}

TEST_F(SdlRendererTest, ASpriteTextureIsUploadedOnceAndFreedWithItsSprite) {
    auto sprite = SolidSprite(0x00FF00FF);
    renderer.Show({SpriteAt({0, 0, 10, 10}, sprite)});
    renderer.Show({SpriteAt({5, 5, 10, 10}, sprite)});
    EXPECT_EQ(renderer.sprites().size(), 1u);

    // A list without the sprite replaces the one that held it, so after the reset below the test
    // leaves no list in use that keeps the sprite alive.
    renderer.Show({Fill({0, 0, 10, 10}, Color::Red())});
    sprite.reset();
    // The size differs from the fill before, so this list is really drawn; an equal one would be
    // skipped, and the texture might not be dropped.
    renderer.Show({Fill({0, 0, 20, 20}, Color::Red())});
    EXPECT_EQ(renderer.sprites().size(), 0u);
}

#ifndef _WIN32
TEST(SdlFontTest, NoFontForTheLanguageNamesThePackageToInstall) {
    try {
        // The codes from qaa on are set aside for private use, so no font is expected to claim
        // this language.
        FontLocator::FindFont({"sans:lang=qaa"}, "qaa");
        // Reached only if no error was thrown. The try block is used instead of EXPECT_THROW
        // because the message has to be read too.
        FAIL() << "a font for a language nobody has was found";
    } catch (const FontError& error) {
        EXPECT_NE(std::string(error.what()).find("fonts-wqy-microhei"), std::string::npos)
            << error.what();
    }
}
#endif

}  // namespace
}  // namespace platform
