/*
 * Checks the arithmetic that turns anchors, pivots, offsets and sizes into rectangles, stage by
 * stage. Place puts one rectangle inside its parent, CanvasSpaceRect gives the result for an
 * object nested under a canvas, and WindowRect carries that to window pixels, through the
 * letterboxed viewport for a screen canvas or the camera for a world canvas. Canvas rectangles
 * count y upwards from the lower left and window rectangles count it downwards from the upper
 * left, so expected y values are flipped between the two.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"
#include "support/CaseName.h"

namespace platform {
namespace {

// Window mappings go through float divisions; a thousandth of a pixel is the same pixel.
void ExpectSameRect(const PixelRect& actual, const PixelRect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.w, expected.w, 1e-3f);
    EXPECT_NEAR(actual.h, expected.h, 1e-3f);
}

// rect lists the lower left anchor, the upper right anchor, the pivot, the offset and the size, in
// that order. With the anchors apart, the size is added to the span between them, so a negative
// one shrinks the rectangle.
struct PlacementCase {
    const char* what;
    RectTransform rect;
    UiRect expected;
};

// A case's name from its words: "lower left corner, pivot" reads "LowerLeftCornerPivot".
std::string CamelCase(std::string_view words) {
    std::string name;
    bool start = true;
    for (const char c : words) {
        // GoogleTest does not accept spaces or commas in test names, so they are dropped and the
        // next letter is raised; a comma followed by a space still raises just one. The cast is
        // needed because isalnum and toupper are undefined for negative char values other than
        // EOF.
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            start = true;
        } else {
            name += start ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            start = false;
        }
    }
    return name;
}

class RectPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(RectPlacementTest, PlacesInsideParent) {
    // The corner is away from the origin, so a result that left it out would differ. The parent
    // reaches to (500, 250).
    const UiRect parent{100, 50, 400, 200};
    EXPECT_EQ(RectLayout::Place(GetParam().rect, parent), GetParam().expected);
}

// For "centred", the anchor is at (300, 150), and half of 40x20 taken off gives (280, 140). For
// "stretched with margins", the size is 400 - 20 = 380 by 200 - 10 = 190, and its centre at 305
// across puts the left edge at 305 - 190 = 115. For the row further from the left, 400 - 240 - 40
// = 120 remains as width, and its lower edge is at 250 - 20 - 30 = 200. Inset by edge takes left,
// right, top and bottom.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectPlacementTest,
    ::testing::Values(
        PlacementCase{"centred",
                      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}},
                      {280, 140, 40, 20}},
        PlacementCase{"lower left corner, pivot at its corner",
                      {{0, 0}, {0, 0}, {0, 0}, {10, 5}, {40, 20}},
                      {110, 55, 40, 20}},
        PlacementCase{"upper right corner, pivot at its corner",
                      {{1, 1}, {1, 1}, {1, 1}, {-10, -5}, {40, 20}},
                      {450, 225, 40, 20}},
        PlacementCase{"upper left anchor, centre pivot",
                      {{0, 1}, {0, 1}, {0.5f, 0.5f}, {20, -10}, {40, 20}},
                      {100, 230, 40, 20}},
        PlacementCase{"stretched over the parent", RectTransform::Stretch(), {100, 50, 400, 200}},
        PlacementCase{"stretched with margins",
                      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -10}},
                      {115, 55, 380, 190}},
        PlacementCase{"stretched horizontally along the top",
                      {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}},
                      {100, 220, 400, 30}},
        PlacementCase{"parked at the hiding place",
                      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {99999, 0}, {40, 20}},
                      {100279, 140, 40, 20}},
        PlacementCase{"inset evenly", RectTransform::Inset(10), {110, 60, 380, 180}},
        PlacementCase{"inset by edge", RectTransform::Inset({5, 15, 20, 10}), {105, 60, 380, 170}},
        PlacementCase{"pinned by the middle of its lower edge",
                      RectTransform::Pinned(RectPoint::lowerCenter, {0, 24}, {40, 20}),
                      {280, 74, 40, 20}},
        PlacementCase{"pinned by its upper right corner",
                      RectTransform::Pinned(RectPoint::upperRight, {-10, -5}, {40, 20}),
                      {450, 225, 40, 20}},
        PlacementCase{"centred on the upper left corner",
                      RectTransform::CentredOn(RectPoint::upperLeft, {20, -10}, {40, 20}),
                      {100, 230, 40, 20}},
        PlacementCase{"centred off the middle",
                      RectTransform::Centred({10, 0}, {40, 20}),
                      {290, 140, 40, 20}},
        PlacementCase{"row below the top", RectTransform::TopRow(20, 30, 16), {116, 200, 368, 30}},
        PlacementCase{"row below the top, further from the left",
                      RectTransform::TopRow(20, 30, 240, 40),
                      {340, 200, 120, 30}},
        PlacementCase{
            "row above the bottom", RectTransform::BottomRow(4, 36, 6), {106, 54, 388, 36}},
        PlacementCase{"right half of a row above the bottom",
                      RectTransform::BottomRow(4, 36, 200, 10),
                      {300, 54, 190, 36}},
        PlacementCase{
            "column from the left", RectTransform::LeftColumn(24, 100, 10), {124, 60, 100, 180}},
        PlacementCase{
            "column from the right", RectTransform::RightColumn(30, 100), {370, 50, 100, 200}}),
    [](const auto& info) { return CamelCase(info.param.what); });

TEST(RectLayoutTest, NestedRectanglesComposeThroughTheCanvas) {
    Scene scene{"layout"};
    GameObject& root = scene.CreateObject("UI_Canvas");
    root.AddRectTransform();
    root.AddComponent<Canvas>();
    GameObject& panel = root.CreateChild("Panel");
    // Loses 100 on the left and right and 50 at the top and bottom, leaving 1720x980 at (100, 50).
    panel.AddRectTransform({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-200, -100}});
    GameObject& holder = panel.CreateChild("NoRect");  // passes its parent's rectangle on
    GameObject& button = holder.CreateChild("Button");
    // Pinned to the panel's lower right corner at (1820, 50): the right edge is at 1810, the left
    // at 1510 and the bottom at 60. The top is then at 140 in canvas space, which is 1080 - 140 =
    // 940 down the window.
    button.AddRectTransform({{1, 0}, {1, 0}, {1, 0}, {-10, 10}, {300, 80}});

    // ASSERT ends the test here if there is no rectangle, before the lines below dereference it.
    ASSERT_TRUE(RectLayout::CanvasSpaceRect(button));
    EXPECT_EQ(*RectLayout::CanvasSpaceRect(button), (UiRect{1910 - 100 - 300, 50 + 10, 300, 80}));
    EXPECT_EQ(*RectLayout::WindowRect(button, 1920, 1080), (PixelRect{1510, 1080 - 140, 300, 80}));

    // A RectTransform alone is not enough: with no canvas above it, the object has no canvas space
    // and the result is empty.
    GameObject& loose = scene.CreateObject("World");
    loose.AddRectTransform();
    EXPECT_FALSE(RectLayout::CanvasSpaceRect(loose));
}

// viewport is where the 1920x1080 reference canvas lands, in window pixels; it may begin at
// negative coordinates.
struct LetterboxCase {
    const char* name;
    int width;
    int height;
    PixelRect viewport;
};

class LetterboxTest : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTest, ReferenceCanvasScalesUniformlyAndCentres) {
    const auto& [name, width, height, viewport] = GetParam();
    ExpectSameRect(RectLayout::Viewport(width, height), viewport);

    Scene scene{"letterbox"};
    GameObject& root = scene.CreateObject("UI_Canvas");
    root.AddRectTransform();
    root.AddComponent<Canvas>();
    GameObject& corner = root.CreateChild("UpperRight");
    // A tenth of the canvas each way, held in the upper right corner, where a wrong scale and a
    // wrong offset both show.
    corner.AddRectTransform({{1, 1}, {1, 1}, {1, 1}, {0, 0}, {192, 108}});
    // One scale serves both axes. In the 1000x1000 window it is 1000 / 1920, so this corner is 100
    // wide and 56.25 high, with its left edge at 900.
    const float scale = viewport.w / 1920;
    ExpectSameRect(*RectLayout::WindowRect(corner, width, height),
                   {viewport.x + viewport.w - 192 * scale, viewport.y, 192 * scale, 108 * scale});
}

// Square is limited by its width: 1080 * 1000 / 1920 = 562.5 high, with bars of (1000 - 562.5) / 2
// = 218.75 above and below. Wide is limited by its height, so bars of (2400 - 1920) / 2 = 240
// stand at the sides. BelowTheSmallest keeps 800x450, and centring gives (640 - 800) / 2 = -80 and
// (360 - 450) / 2 = -45.
INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxTest,
    ::testing::Values(LetterboxCase{"FullHd", 1920, 1080, {0, 0, 1920, 1080}},
                      LetterboxCase{"Hd", 1280, 720, {0, 0, 1280, 720}},
                      LetterboxCase{"Square", 1000, 1000, {0, 218.75f, 1000, 562.5f}},
                      LetterboxCase{"Wide", 2400, 1080, {240, 0, 1920, 1080}},
                      // The UI stops shrinking there and is cut at the edges.
                      LetterboxCase{"BelowTheSmallest", 640, 360, {-80, -45, 800, 450}}),
    testsupport::CaseName());

TEST(WorldCanvasTest, FollowsItsObjectThroughTheCamera) {
    Scene scene{"world"};
    GameObject& cameraObject = scene.CreateObject("Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform.localPosition = {1, 0, -10};
    cameraObject.AddComponent<Camera>();

    GameObject& unit = scene.CreateObject("Unit");
    // Two units right of the camera and two up, so at 100 pixels a unit it is at (960 + 200, 540 -
    // 200) = (1160, 340) in the larger window.
    unit.transform.localPosition = {3, 2, 0};
    unit.transform.localScale = {-2, 2, 1};  // mirrored units keep their bars readable
    GameObject& bar = unit.CreateChild("HpCanvas");
    // The pivot in the middle of the lower edge stands the bar on that point. Scaled by 2 it is
    // 200x20 pixels, with its left edge at 1160 - 100 = 1060 and its top at 340 - 20 = 320.
    bar.AddRectTransform({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {100, 10}});
    bar.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    GameObject& fill = bar.CreateChild("Fill");
    fill.AddRectTransform(RectTransform::Stretch());

    // Centre of the window is world (1, 0); 100 px a unit at 1920x1080; the bar is 2 units wide.
    ExpectSameRect(*RectLayout::WindowRect(fill, 1920, 1080), {1060, 320, 200, 20});
    // Half the pixels per unit in a 960x540 window.
    ExpectSameRect(*RectLayout::WindowRect(fill, 960, 540), {530, 160, 100, 10});
}

}  // namespace
}  // namespace platform
