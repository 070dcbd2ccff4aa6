/*
 * Checks how the JSON text of an art book becomes painted pixels and sprites, and how a faulty
 * book is refused. One helper parses the text, adds it to a library and finishes the library; the
 * tests then paint pictures and compare single pixels, or ask for sprites. The path test goes
 * straight to the path parser instead. Two tables of spoiled books drive the parameterised tests,
 * which expect an ArtError from that same helper and look for the place and the field in its
 * message.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/art/ArtBook.h"
#include "platform/art/ArtError.h"
#include "platform/art/ArtLibrary.h"
#include "support/CaseName.h"

namespace platform {
namespace {

// Runs Parse, Add and Finish in one go, so an error raised by whichever step finds the fault
// reaches the caller; the error tests rely on that. The resolution is in pixels per picture unit:
// at 2, a picture 20 wide paints 40 pixels wide.
std::shared_ptr<ArtLibrary> LibraryOf(const std::string& text, float resolution = 1) {
    auto library = ArtLibrary::Create(resolution);
    library->Add(ArtBook::Parse("Test.json", text));
    library->Finish();
    return library;
}

// Pixels lie row by row with red in the top byte and alpha in the lowest, so 0xFF0000FF becomes
// {1, 0, 0, 1}. The coordinates are not checked and must lie inside the image.
Color PixelOf(const PixelImage& image, int x, int y) {
    const std::uint32_t p = image.rgba[static_cast<std::size_t>(y) * image.width + x];
    return {static_cast<float>(p >> 24) / 255, static_cast<float>((p >> 16) & 255) / 255,
            static_cast<float>((p >> 8) & 255) / 255, static_cast<float>(p & 255) / 255};
}

// The palette "cold" inherits "line" and "edge" from "warm" and replaces just "base", and "edge"
// is given by the name of another colour. Dot is red in its own palette and blue where Pair uses
// it with "cold", which is how the tests tell the override from the default.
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
    auto library = LibraryOf(kBook, 2);
    const PixelImage dot = library->Paint("Dot");
    // Fatal on failure, because the pixel positions below make sense only at this width.
    ASSERT_EQ(dot.width, 40);
    // The centre (10, 10) lands on pixel (20, 20), and the radius of 5 becomes 10 pixels.
    EXPECT_EQ(PixelOf(dot, 20, 20), (Color{1, 0, 0, 1}));
    EXPECT_EQ(PixelOf(dot, 20, 8), (Color{0, 0, 0, 1}));  // the outline, 4 px past the edge
    // Row 2 is 18 pixels above the centre, beyond the 10 of the circle and the 4 of its outline.
    EXPECT_EQ(PixelOf(dot, 20, 2).a, 0);

    // The mirror draws the used dot again about x = 20, in the overriding palette.
    const PixelImage pair = library->Paint("Pair");
    EXPECT_EQ(PixelOf(pair, 20, 20), (Color{0, 0, 1, 1}));
    // The centre at x = 10 is reflected to 2 * 20 - 10 = 30, which is pixel 60.
    EXPECT_EQ(PixelOf(pair, 60, 20), (Color{0, 0, 1, 1}));
    // The axis lies 20 pixels from both centres, so neither dot nor outline reaches it.
    EXPECT_EQ(PixelOf(pair, 40, 20).a, 0);
}

TEST(ArtDefinitionTest, SpritesAreLazySharedAndKeepTheirWorldSize) {
    auto library = LibraryOf(kBook, 2);
    auto sprite = library->MakeSprite("Dot");
    ASSERT_TRUE(sprite);
    // Has to be checked before Pixels() is called, since that call does the painting.
    EXPECT_FALSE(sprite->painted());
    // Asking twice gives the same object, so users of one picture share its pixels.
    EXPECT_EQ(sprite, library->MakeSprite("Dot"));
    // 20 picture units make 0.2 world units, a hundred to one. The resolution of 2 doubles the
    // pixels but must not change this size.
    EXPECT_NEAR(sprite->worldSize().x, 0.2f, 1e-6f);
    EXPECT_NEAR(sprite->worldSize().y, 0.2f, 1e-6f);
    // In the book y grows downwards, so the pivot's 15 of 20 becomes 1 - 15 / 20 = 0.25 when
    // measured from the bottom.
    EXPECT_EQ(sprite->pivot(), (Vector2{0.5f, 0.25f}));  // from the lower left
    EXPECT_EQ(sprite->Pixels().width, 40);
    EXPECT_EQ(library->MakeSprite("Nothing"), nullptr);
}

// The first outline is a square from (0, 0) to (10, 10); the second runs through (30, 0), (40, 0)
// and (30, 10) to (20, 10), mixing relative, absolute and smooth curves.
TEST(ArtDefinitionTest, PathDataReadsAbsoluteRelativeAndSmoothCommands) {
    const ArtPath path = ArtPath::Parse(
        "M 0 0 h 10 v 10 H 0 Z m 20 0 q 5 -5 10 0 t 10 0 "
        "C 40 10 30 10 30 10 s -5 0 -10 0 z");
    const auto lines = path.Flatten({});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0][2], (Vector2{10, 10}));
    // Z puts the current point back at (0, 0), so the relative move starts the second outline at
    // (20, 0). Had the point stayed at (0, 10), it would start at (20, 10).
    EXPECT_EQ(lines[1].front(), (Vector2{20, 0}));
    // The last point is where the final curve ends: closing an outline does not repeat its first
    // point in the list.
    EXPECT_EQ(lines[1].back(), (Vector2{20, 10}));
    // One number is missing from a pair here, and the next line has an unknown command letter.
    EXPECT_THROW(ArtPath::Parse("M 0 0 L 5"), std::invalid_argument);
    EXPECT_THROW(ArtPath::Parse("M 0 0 X 5 5"), std::invalid_argument);
}

struct BrokenCase {
    const char* name;
    const char* text;
    const char* expected;  // every fragment must be in the message
};

class ArtDefinitionErrorTest : public ::testing::TestWithParam<BrokenCase> {};

// An exception of another type is not caught below and fails the test, so a parser's own error has
// to arrive as an ArtError.
TEST_P(ArtDefinitionErrorTest, NamesTheFilePictureAndShape) {
    try {
        LibraryOf(GetParam().text);
        FAIL() << "no error for " << GetParam().text;
    } catch (const ArtError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Test.json"), std::string::npos) << message;
        // The text is searched for as one unbroken piece, so its order and punctuation count too.
        EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
    }
}

// A shape is named by its index and type, or by its id if it has one, and nested shapes are joined
// with " > ". PictureUsingItself is the shortest possible circle, a picture that uses itself.
INSTANTIATE_TEST_SUITE_P(
    Broken, ArtDefinitionErrorTest,
    ::testing::Values(
        BrokenCase{"BrokenJson", "{\"pictures\": [", "not valid JSON"},
        BrokenCase{"CircleWithoutRadius", R"({"pictures": [{"name": "A", "size": [8, 8], "shapes": [
                     {"type": "circle", "c": [4, 4], "fill": "#FF0000"}]}]})",
                   "picture \"A\", shape 0 (circle): \"r\" must be a number"},
        BrokenCase{"BrokenPathInAGroup", R"({"pictures": [{"name": "A", "size": [8, 8], "shapes": [
                     {"type": "group", "shapes": [{"id": "blade", "type": "path",
                      "d": "M 0 0 L 1", "fill": "#FF0000"}]}]}]})",
                   "shape 0 (group) > shape \"blade\": path data"},
        BrokenCase{"UnknownShape", R"({"pictures": [{"name": "A", "size": [8, 8], "shapes": [
                     {"type": "star", "fill": "#FF0000"}]}]})",
                   "unknown shape type \"star\""},
        BrokenCase{"ShortColour", R"({"pictures": [{"name": "A", "size": [8, 8], "shapes": [
                     {"type": "rect", "xy": [0, 0], "wh": [4, 4], "fill": "#FF00"}]}]})",
                   "\"#FF00\" is not a colour"},
        BrokenCase{"ColourNotInPalette", R"({"palettes": {"p": {"base": "#FF0000"}},
                     "pictures": [{"name": "A", "size": [8, 8], "palette": "p", "shapes": [
                     {"type": "rect", "xy": [0, 0], "wh": [4, 4], "fill": "gold"}]}]})",
                   "shape 0 (rect): colour \"gold\" is not in palette \"p\""},
        BrokenCase{"PictureUsingItself", R"({"pictures": [{"name": "A", "size": [8, 8], "shapes": [
                     {"type": "use", "picture": "A"}]}]})",
                   "use each other in a circle"},
        BrokenCase{"UseOfNoPicture", R"({"pictures": [{"name": "A", "size": [8, 8], "shapes": [
                     {"type": "use", "picture": "B"}]}]})",
                   "no picture \"B\""},
        BrokenCase{"PictureTwice", R"({"pictures": [{"name": "A", "size": [8, 8], "shapes": []},
                                    {"name": "A", "size": [8, 8], "shapes": []}]})",
                   "picture \"A\" is already defined"},
        BrokenCase{"UnknownBasePalette", R"({"palettes": {"p": {"extends": "q"}}, "pictures": []})",
                   "extends the unknown palette \"q\""}),
    testsupport::CaseName());

// One picture with one field spoiled: its size and pivot, or one value of its only shape.
struct BadValue {
    const char* name;
    const char* picture;  // fields of the picture besides its name and shapes
    const char* shape;
    const char* expected;  // the field, as the message names it
};

class ArtValueErrorTest : public ::testing::TestWithParam<BadValue> {};

TEST_P(ArtValueErrorTest, IsAnErrorNamingTheFileAndTheField) {
    const BadValue& bad = GetParam();
    // The pieces join to {"pictures": [{"name": "A", <picture>, "shapes": [<shape>]}]}. The
    // picture fields therefore must not be empty or bring a comma of their own, or the test would
    // meet broken JSON instead of the bad value.
    const std::string text = std::string(R"({"pictures": [{"name": "A", )") + bad.picture +
                             R"(, "shapes": [)" + bad.shape + "]}]}";
    try {
        LibraryOf(text);
        FAIL() << "no error for " << text;
    } catch (const ArtError& error) {
        const std::string message = error.what();
        // rfind with position 0 tries just the start of the message, so this checks a prefix.
        EXPECT_EQ(message.rfind("Test.json: ", 0), 0u) << message;
        EXPECT_NE(message.find(bad.expected), std::string::npos) << message;
    }
}

// The sound half of a case: this size goes with a spoiled shape and the dot below with a spoiled
// picture, so the fault under test is the one that gets reported.
constexpr const char* kSize = R"("size": [8, 8])";
constexpr const char* kDot = R"({"type": "circle", "c": [4, 4], "r": 2, "fill": "#FF0000"})";

// Numbers too big for any floating type, such as 1e999, are named by their JSON position, while
// those that can be read but break a limit are named by shape and field. Path errors count
// characters from one: in "M 0 0 L 1e30" the number begins at character 9. In NegativeFit the
// picture also uses itself, so the range of "fit" has to be checked before circles are reported.
INSTANTIATE_TEST_SUITE_P(
    Values, ArtValueErrorTest,
    ::testing::Values(
        BadValue{"NegativeSize", R"("size": [-8, 8])", kDot, "\"size\" must lie within 1..2048"},
        BadValue{"ZeroSize", R"("size": [8, 0])", kDot, "\"size\""},
        BadValue{"SizeBeyondFloat", R"("size": [8, 1e999])", kDot,
                 "pictures[0].size[1]: the number 1e999 is out of range"},
        BadValue{"SizeAsText", R"("size": ["8", 8])", kDot, "\"size\" must be a number"},
        BadValue{"HugePivot", R"("size": [8, 8], "pivot": [4, 1e12])", kDot, "\"pivot\""},
        BadValue{"NegativeOutline", R"("size": [8, 8], "outline": -2)", kDot, "\"outline\""},
        BadValue{"RadiusBeyondFloat", kSize,
                 R"({"type": "circle", "c": [4, 4], "r": -1e999, "fill": "#FF0000"})",
                 "pictures[0].shapes[0].r: the number -1e999 is out of range"},
        BadValue{"NegativeRadius", kSize,
                 R"({"type": "circle", "c": [4, 4], "r": -3, "fill": "#FF0000"})",
                 "shape 0 (circle): \"r\" must lie within 0..8192, not -3"},
        BadValue{"RadiusNotANumber", kSize,
                 R"({"type": "circle", "c": [4, 4], "r": "NaN", "fill": "#FF0000"})",
                 "\"r\" must be a number"},
        BadValue{"CentreAsBoolean", kSize,
                 R"({"type": "circle", "c": [4, true], "r": 2, "fill": "#FF0000"})",
                 "\"c\" must be a number"},
        BadValue{"HugeCentre", kSize,
                 R"({"type": "circle", "c": [3e38, 4], "r": 2, "fill": "#FF0000"})",
                 "\"c\" must lie within -8192..8192"},
        BadValue{"HugePoint", kSize,
                 R"({"type": "poly", "pts": [[0, 0], [4, 4], [2147483648, 0]], "fill": "#FF0000"})",
                 "\"pts\""},
        BadValue{"NegativeRectSize", kSize,
                 R"({"type": "rect", "xy": [0, 0], "wh": [-4, 4], "fill": "#FF0000"})", "\"wh\""},
        BadValue{"HugePathNumber", kSize,
                 R"({"type": "path", "d": "M 0 0 L 1e30 0 L 0 4", "fill": "#FF0000"})",
                 "path data: expected a number within ±8192 at character 9"},
        BadValue{"OpacityPastOne", kSize,
                 R"({"type": "circle", "c": [4, 4], "r": 2, "fill": "#FF0000", "opacity": 1.5})",
                 "\"opacity\""},
        BadValue{"NegativeStroke", kSize,
                 R"({"type": "circle", "c": [4, 4], "r": 2, "stroke": "#FF0000", "width": -1})",
                 "\"width\""},
        BadValue{"HugeScale", kSize,
                 R"({"type": "circle", "c": [4, 4], "r": 2, "fill": "#FF0000",
                     "transform": {"scale": 1e20}})",
                 "\"scale\""},
        BadValue{"RotationAsText", kSize,
                 R"({"type": "circle", "c": [4, 4], "r": 2, "fill": "#FF0000",
                     "transform": {"rotate": "90"}})",
                 "\"rotate\" must be a number"},
        BadValue{"StopPastTheEnd", kSize,
                 R"({"type": "circle", "c": [4, 4], "r": 2,
                     "fill": {"from": [0, 0], "to": [8, 0], "stops": [[0, "#FF0000"], [7, "#0000FF"]]}})",
                 "\"stops\""},
        BadValue{"NegativeFit", kSize, R"({"type": "use", "picture": "A", "fit": [0, 0, -5, 5]})",
                 "\"fit\""},
        BadValue{"HugeMirror", kSize, R"({"type": "group", "mirror": 1e12, "shapes": []})",
                 "\"mirror\""}),
    testsupport::CaseName());

}  // namespace
}  // namespace platform
