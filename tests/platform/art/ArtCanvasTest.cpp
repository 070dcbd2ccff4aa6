/*
 * Draws simple shapes on small canvases and reads single pixels back to check filling, stroking,
 * clipping, gradients, outlines and the exported image. Paint is added in call order, with later
 * fills on top and the outline placed behind what is already there. Pixels on an edge get partial
 * alpha by coverage, so exact comparisons use points well inside or outside a shape.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/art/ArtCanvas.h"

namespace platform {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

TEST(ArtCanvasTest, CircleIsFilledInsideClearOutsideAndSoftOnItsEdge) {
    ArtCanvas canvas(40, 40);
    canvas.Fill(ArtPath::Circle({20, 20}, 10), ArtPaint::Solid(kRed));

    EXPECT_EQ(canvas.PixelAt(20, 20), kRed);
    EXPECT_EQ(canvas.PixelAt(2, 2).a, 0);
    EXPECT_EQ(canvas.PixelAt(20, 35).a, 0);
    // The pixel column x = 29 straddles the rightmost edge at 30 - a bit less than half covered.
    const float edge = canvas.PixelAt(29, 20).a;
    EXPECT_GT(edge, 0.2f);
    EXPECT_LT(edge, 0.95f);
    EXPECT_EQ(canvas.PixelAt(30, 20).a, 0);
}

TEST(ArtCanvasTest, CoverageSumsToTheShapesArea) {
    ArtCanvas canvas(64, 64);
    canvas.Fill(ArtPath::Circle({31.3f, 30.7f}, 20), ArtPaint::Solid(kRed));
    canvas.Fill(ArtPath::Rect({2.25f, 50.5f}, {10, 5}), ArtPaint::Solid(kRed));
    // Alpha adds up to area only because the two shapes do not overlap. The expected sum is about
    // 1256.6 + 50 = 1306.6, and the tolerance of 6 is under half a percent.
    float total = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            total += canvas.PixelAt(x, y).a;
        }
    }
    EXPECT_NEAR(total, 3.14159265f * 400 + 50, 6);
}

TEST(ArtCanvasTest, OverlappingContoursOfOnePathStaySolidAndHolesStayOpen) {
    ArtPath ring = ArtPath::Circle({20, 20}, 15);
    ArtPath hole;
    // Turned against the outer circle, so the non-zero rule leaves it open.
    hole.MoveTo({25, 20}).CubicTo({25, 17}, {23, 15}, {20, 15}).LineTo({15, 20}).LineTo({20, 25});
    hole.Close();
    ring.Append(hole);
    ArtCanvas canvas(40, 40);
    canvas.Fill(ring, ArtPaint::Solid(kBlue));
    // The two contours wind in opposite directions here, and 1 - 1 = 0 leaves the centre open.
    EXPECT_EQ(canvas.PixelAt(20, 20).a, 0);
    EXPECT_EQ(canvas.PixelAt(8, 20), kBlue);

    // Both circles turn the same way, so the winding number is 2. The non-zero rule fills that,
    // while an even-odd rule would leave a hole.
    ArtPath twice = ArtPath::Circle({20, 20}, 10).Append(ArtPath::Circle({20, 20}, 10));
    ArtCanvas solid(40, 40);
    solid.Fill(twice, ArtPaint::Solid(kBlue));
    EXPECT_EQ(solid.PixelAt(20, 20), kBlue);
}

TEST(ArtCanvasTest, StrokeCoversTheLineAndItsRoundCapsOnly) {
    ArtCanvas canvas(40, 20);
    // The false keeps the line open, so it gets caps. A width of 4 covers y = 8 to 12, which holds
    // row 9 but not row 14.
    canvas.Stroke(ArtPath::Polygon({{10, 10}, {30, 10}}, false), 4, ArtPaint::Solid(kRed));
    EXPECT_EQ(canvas.PixelAt(20, 10), kRed);
    EXPECT_EQ(canvas.PixelAt(20, 9), kRed);
    EXPECT_EQ(canvas.PixelAt(20, 14).a, 0);
    EXPECT_GT(canvas.PixelAt(8, 10).a, 0.5f);  // the cap reaches 2 px past the end
    EXPECT_EQ(canvas.PixelAt(4, 10).a, 0);
}

TEST(ArtCanvasTest, ClipKeepsPaintInsideItUntilPopped) {
    ArtCanvas canvas(40, 40);
    canvas.PushClip(ArtPath::Rect({0, 0}, {20, 40}));
    // This fill spans the full width, so the clear pixel at x = 30 is owed to the clip alone. The
    // blue one after the pop reaches that column again.
    canvas.Fill(ArtPath::Rect({0, 0}, {40, 20}), ArtPaint::Solid(kRed));
    canvas.PopClip();
    canvas.Fill(ArtPath::Rect({0, 20}, {40, 20}), ArtPaint::Solid(kBlue));
    EXPECT_EQ(canvas.PixelAt(10, 10), kRed);
    EXPECT_EQ(canvas.PixelAt(30, 10).a, 0);
    EXPECT_EQ(canvas.PixelAt(30, 30), kBlue);
}

TEST(ArtCanvasTest, TransformAndGradientPlaceColourAlongTheAxis) {
    ArtCanvas canvas(40, 40);
    // The transform scales the square to 40 px but leaves the gradient axis in canvas pixels. If
    // the axis were scaled too, x = 38 would lie about halfway along it and not be nearly pure
    // blue.
    const ArtPaint paint = ArtPaint::Linear({0, 0}, {40, 0}, {{0, kRed}, {1, kBlue}});
    canvas.Fill(ArtPath::Rect({0, 0}, {20, 20}), paint,
                ArtTransform::Scale({2, 2}).Then(ArtTransform::Translate({0, 0})));
    EXPECT_GT(canvas.PixelAt(2, 20).r, 0.9f);
    EXPECT_GT(canvas.PixelAt(38, 20).b, 0.9f);
    const Color middle = canvas.PixelAt(20, 20);
    EXPECT_NEAR(middle.r, 0.5f, 0.05f);
    EXPECT_NEAR(middle.b, 0.5f, 0.05f);
}

TEST(ArtCanvasTest, OutlineSurroundsThePaintBehindIt) {
    ArtCanvas canvas(40, 40);
    canvas.Fill(ArtPath::Rect({10, 10}, {20, 20}), ArtPaint::Solid(kRed));
    // The square spans 10 to 30 and grows by 3 on each side to 7 to 33, so x = 8 and y = 31 are
    // outline and x = 4 is clear.
    canvas.OutlineBehind(3, Color::Black());
    EXPECT_EQ(canvas.PixelAt(20, 20), kRed);  // the shape stays in front
    EXPECT_EQ(canvas.PixelAt(8, 20), Color::Black());
    EXPECT_EQ(canvas.PixelAt(20, 31), Color::Black());
    EXPECT_EQ(canvas.PixelAt(4, 20).a, 0);
    EXPECT_EQ(canvas.PixelAt(2, 2).a, 0);
}

TEST(ArtCanvasTest, ImageIsStraightAlphaRgbaRowByRow) {
    ArtCanvas canvas(4, 2);
    canvas.Fill(ArtPath::Rect({0, 1}, {4, 1}), ArtPaint::Solid({1, 0.5f, 0, 0.5f}));
    const PixelImage image = canvas.ToImage();
    ASSERT_EQ(image.width, 4);
    ASSERT_EQ(image.height, 2);
    EXPECT_EQ(image.rgba[0], 0u);
    // Index 5 is the second pixel of the second row, 1 * 4 + 1. Straight alpha keeps red at FF
    // although alpha is 80; premultiplied red would be 80 as well. Green 0.5 * 255 = 127.5 rounds
    // up to 80 hex.
    EXPECT_EQ(image.rgba[5], 0xFF800080u);
}

// Transforms multiply: a use of a use of a scaled picture can land a shape anywhere, and the
// canvas still turns it into whole pixels without overflowing.
TEST(ArtCanvasTest, ShapesBlownFarPastTheCanvasPaintWhatCoversIt) {
    // Fits in a float, but its square does not: 1e60 is beyond the limit of about 3.4e38 and
    // becomes infinity.
    constexpr float kHuge = 1e30f;
    ArtCanvas canvas(8, 8);
    canvas.Fill(ArtPath::Circle({0, 0}, 1), ArtPaint::Solid(kRed),
                ArtTransform::Scale({kHuge, kHuge}));
    EXPECT_EQ(canvas.PixelAt(4, 4), kRed) << "a circle far larger than the canvas covers it";

    // Far past any int, yet its length still squares within a float.
    constexpr float kFar = 1e15f;
    ArtCanvas stroked(8, 8);
    // The line at y = 4.5 with a width of 2 covers 3.5 to 5.5, so row 4 is solid from end to end.
    stroked.Stroke(ArtPath::Polygon({{-kFar, 4.5f}, {kFar, 4.5f}}, false), 2,
                   ArtPaint::Solid(kBlue));
    EXPECT_EQ(stroked.PixelAt(0, 4), kBlue);
    EXPECT_EQ(stroked.PixelAt(7, 4), kBlue);
    EXPECT_EQ(stroked.PixelAt(4, 0).a, 0);

    ArtCanvas away(8, 8);
    // The order matters: the rect lies far off the canvas, the stroke then turns everything red,
    // and the blue NaN shape comes last so that any paint from it would show.
    away.Fill(ArtPath::Rect({kHuge, kHuge}, {kHuge, kHuge}), ArtPaint::Solid(kRed));
    away.Stroke(ArtPath::Circle({4, 4}, 3), kHuge, ArtPaint::Solid(kRed));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    away.Fill(ArtPath::Circle({4, 4}, 3), ArtPaint::Solid(kBlue), ArtTransform::Scale({nan, nan}));
    EXPECT_EQ(away.PixelAt(4, 4), kRed) << "the huge stroke covers; the NaN shape paints nothing";
}

}  // namespace
}  // namespace platform
