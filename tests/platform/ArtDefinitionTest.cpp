/*
 * Feeds small JSON art books to the art library and checks the painted pixels, the sprites' sizes
 * and pivots, the parsing of path data and the wording of errors. Text goes through parse, add and
 * finish before anything is painted, and a broken definition has to surface as an ArtError during
 * those steps. The message must name the file and carry the fragment that its case lists.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/art/ArtBook.h"
#include "platform/art/ArtError.h"
#include "platform/art/ArtLibrary.h"

namespace platform {
namespace {

// Loads one book under the name Test.json, which the error cases look for in the message. Finish
// comes after the book is added and before the library is used. Exceptions pass straight to the
// caller. The resolution is the number of pixels per picture unit.
std::shared_ptr<ArtLibrary> LibraryOf(const std::string& text, float resolution = 1) {
    auto library = ArtLibrary::Create(resolution);
    library->Add(ArtBook::Parse("Test.json", text));
    library->Finish();
    return library;
}

// Unpacks a pixel stored as 0xRRGGBBAA, so 0xFF0000FF becomes {1, 0, 0, 1}. The coordinates are
// not checked and must lie inside the image.
Color PixelOf(const PixelImage& image, int x, int y) {
    const std::uint32_t p = image.rgba[static_cast<std::size_t>(y) * image.width + x];
    return {static_cast<float>(p >> 24) / 255, static_cast<float>((p >> 16) & 255) / 255,
            static_cast<float>((p >> 8) & 255) / 255, static_cast<float>(p & 255) / 255};
}

// "cold" replaces only the base colour and takes the rest from "warm", where "edge" refers to
// another entry by name. "Pair" mirrors about x = 20, so the dot centred at x = 10 appears again
// at x = 30.
const char* const kBook = R"({
  "palettes": {"warm": {"base": "#FF0000", "line": "#000000", "edge": "line"},
               "cold": {"extends": "warm", "base": "#0000FF"}},
  "pictures": [
    {"name": "Dot", "size": [20, 20], "pivot": [10, 15], "palette": "warm", "outline": 2,
     "shapes": [{"type": "circle", "c": [10, 10], "r": 5, "fill": "base"}]},
    {"name": "Pair", "size": [40, 20], "palette": "cold",
     "shapes": [{"type": "group", "mirror": 20,
                 "shapes": [{"type": "use", "picture": "Dot", "palette": "cold"}]}]}
  ]})";

TEST(ArtDefinitionTest, PicturesPaintInTheirPaletteWithTheirOutline) {
    // At resolution 2 the circle has its centre at (20, 20) and a radius of 10 px, so its top edge
    // is at y = 10. The outline reaches on to y = 6, which puts y = 8 inside it and y = 2 outside.
    auto library = LibraryOf(kBook, 2);
    const PixelImage dot = library->Paint("Dot");
    ASSERT_EQ(dot.width, 40);
    EXPECT_EQ(PixelOf(dot, 20, 20), (Color{1, 0, 0, 1}));
    EXPECT_EQ(PixelOf(dot, 20, 8), (Color{0, 0, 0, 1}));  // the outline, 4 px past the edge
    EXPECT_EQ(PixelOf(dot, 20, 2).a, 0);

    // The mirror draws the used dot again about x = 20, in the overriding palette.
    const PixelImage pair = library->Paint("Pair");
    EXPECT_EQ(PixelOf(pair, 20, 20), (Color{0, 0, 1, 1}));
    EXPECT_EQ(PixelOf(pair, 60, 20), (Color{0, 0, 1, 1}));
    EXPECT_EQ(PixelOf(pair, 40, 20).a, 0);
}

TEST(ArtDefinitionTest, SpritesAreLazySharedAndKeepTheirWorldSize) {
    auto library = LibraryOf(kBook, 2);
    auto sprite = library->MakeSprite("Dot");
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(sprite->painted());
    // Asking again while the first sprite is held gives the same object, not a second copy to
    // paint.
    EXPECT_EQ(sprite, library->MakeSprite("Dot"));
    // World size ignores the resolution: 20 units give 0.2, one hundredth each, though the image
    // is 40 px wide.
    EXPECT_NEAR(sprite->worldSize().x, 0.2f, 1e-6f);
    EXPECT_NEAR(sprite->worldSize().y, 0.2f, 1e-6f);
    // The book measures the pivot from the top left, so [10, 15] in a 20 by 20 picture becomes 10
    // / 20 = 0.5 and (20 - 15) / 20 = 0.25.
    EXPECT_EQ(sprite->pivot(), (Vector2{0.5f, 0.25f}));  // from the lower left
    EXPECT_EQ(sprite->Pixels().width, 40);
    EXPECT_EQ(library->MakeSprite("Nothing"), nullptr);
}

TEST(ArtDefinitionTest, PathDataReadsAbsoluteRelativeAndSmoothCommands) {
    // After Z the current point is back at (0, 0), so the relative m starts the second contour at
    // (20, 0). The curves then run through (30, 0), (40, 0) and (30, 10) to (20, 10).
    const ArtPath path = ArtPath::Parse(
        "M 0 0 h 10 v 10 H 0 Z m 20 0 q 5 -5 10 0 t 10 0 "
        "C 40 10 30 10 30 10 s -5 0 -10 0 z");
    const auto lines = path.Flatten({});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0][2], (Vector2{10, 10}));
    EXPECT_EQ(lines[1].front(), (Vector2{20, 0}));
    // The closing z adds no repeated start point, so the last point is still the end of the s
    // curve.
    EXPECT_EQ(lines[1].back(), (Vector2{20, 10}));
    // The first string lacks the y of its line, the second uses a letter that is no path command.
    EXPECT_THROW(ArtPath::Parse("M 0 0 L 5"), std::invalid_argument);
    EXPECT_THROW(ArtPath::Parse("M 0 0 X 5 5"), std::invalid_argument);
}

struct BrokenCase {
    const char* text;
    const char* expected;  // every fragment must be in the message
};

class ArtDefinitionErrorTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(ArtDefinitionErrorTest, NamesTheFilePictureAndShape) {
    // A load that succeeds runs into FAIL. Only ArtError is caught, so an exception of another
    // type fails the test as well.
    try {
        LibraryOf(GetParam().text);
        FAIL() << "no error for " << GetParam().text;
    } catch (const ArtError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Test.json"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
    }
}

// In the nested case the message walks down from the outer shape: one without an id is given by
// index and type, one with an id by that id. A picture that uses itself already counts as a
// circle.
INSTANTIATE_TEST_SUITE_P(
    Broken, ArtDefinitionErrorTest,
    ::testing::Values(BrokenCase{"{\"pictures\": [", "not valid JSON"},
                      BrokenCase{R"({"pictures": [{"name": "A", "size": [8, 8], "shapes": [
                     {"type": "circle", "c": [4, 4], "fill": "#FF0000"}]}]})",
                                 "picture \"A\", shape 0 (circle): \"r\" must be a number"},
                      BrokenCase{R"({"pictures": [{"name": "A", "size": [8, 8], "shapes": [
                     {"type": "group", "shapes": [{"id": "blade", "type": "path",
                      "d": "M 0 0 L 1", "fill": "#FF0000"}]}]}]})",
                                 "shape 0 (group) > shape \"blade\": path data"},
                      BrokenCase{R"({"pictures": [{"name": "A", "size": [8, 8], "shapes": [
                     {"type": "star", "fill": "#FF0000"}]}]})",
                                 "unknown shape type \"star\""},
                      BrokenCase{R"({"pictures": [{"name": "A", "size": [8, 8], "shapes": [
                     {"type": "rect", "xy": [0, 0], "wh": [4, 4], "fill": "#FF00"}]}]})",
                                 "\"#FF00\" is not a colour"},
                      BrokenCase{R"({"palettes": {"p": {"base": "#FF0000"}},
                     "pictures": [{"name": "A", "size": [8, 8], "palette": "p", "shapes": [
                     {"type": "rect", "xy": [0, 0], "wh": [4, 4], "fill": "gold"}]}]})",
                                 "shape 0 (rect): colour \"gold\" is not in palette \"p\""},
                      BrokenCase{R"({"pictures": [{"name": "A", "size": [8, 8], "shapes": [
                     {"type": "use", "picture": "A"}]}]})",
                                 "use each other in a circle"},
                      BrokenCase{R"({"pictures": [{"name": "A", "size": [8, 8], "shapes": [
                     {"type": "use", "picture": "B"}]}]})",
                                 "no picture \"B\""},
                      BrokenCase{R"({"pictures": [{"name": "A", "size": [8, 8], "shapes": []},
                                    {"name": "A", "size": [8, 8], "shapes": []}]})",
                                 "picture \"A\" is already defined"},
                      BrokenCase{R"({"palettes": {"p": {"extends": "q"}}, "pictures": []})",
                                 "extends the unknown palette \"q\""}));

}  // namespace
}  // namespace platform
