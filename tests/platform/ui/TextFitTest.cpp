#include "platform/ui/TextFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/CaseName.h"

namespace platform {
namespace {

// A font whose every character is one square of the pixel size, wrapped between any two.
class SquareFont : public TextMetrics {
public:
    TextExtent Measure(const std::string& text, int pixelSize, int wrapWidth) override {
        ++measures;
        const int characters = static_cast<int>(text.size());
        const int perLine = wrapWidth > 0 ? std::max(1, wrapWidth / pixelSize) : characters;
        const int lines = (characters + perLine - 1) / perLine;
        return {std::min(characters, perLine) * pixelSize, lines * pixelSize};
    }

    int measures = 0;
};

struct FitCase {
    const char* name;
    const char* text;
    float scale;
    int boxWidth;
    int boxHeight;
    int drawnAt;  // laid out at 20 px
};

class TextFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextFitTest, GrowsAsFarAsTheBoxHasRoom) {
    const auto& [name, text, scale, boxWidth, boxHeight, drawnAt] = GetParam();
    SquareFont font;
    EXPECT_EQ(TextFit::PixelSize(font, text, 20, scale, boxWidth, boxHeight), drawnAt);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, TextFitTest,
    ::testing::Values(
        FitCase{"LaidOutSizeAtTheLaidOutScale", "abcd", 1, 400, 100, 20},
        FitCase{"WholeScaleWithRoom", "abcd", 1.5f, 400, 100, 30},
        FitCase{"AQuarterMore", "abcd", 1.25f, 400, 100, 25},
        FitCase{"AsTallAsTheBox", "abcd", 1.5f, 400, 24, 24},
        // As wide as the box: two lines of 30 would fit its height, but one line stays one.
        FitCase{"OneLineNeverWraps", "abcd", 1.5f, 100, 100, 25},
        // Wrapped at 20 already (two lines of five), it may wrap into more lines that fit.
        FitCase{"WrappedTextWrapsFurther", "abcdefghij", 1.5f, 100, 200, 30},
        FitCase{"WrappedTextWithinTheHeight", "abcdefghij", 1.5f, 100, 80, 25},
        // Spilling at its laid-out size, it takes no more room than it did.
        FitCase{"SpillingTextStaysAsLaidOut", "abcd", 1.5f, 50, 10, 20},
        FitCase{"NoBox", "abcd", 1.5f, 0, 0, 20}),
    testsupport::CaseName());

TEST(TextFit, TheLaidOutScaleMeasuresNothing) {
    SquareFont font;
    EXPECT_EQ(TextFit::PixelSize(font, "abcd", 27.6f, 1, 400, 100), 28);
    EXPECT_EQ(TextFit::PixelSize(font, "", 20, 1.5f, 400, 100), 20);
    EXPECT_EQ(font.measures, 0) << "a player at 100 % pays nothing for the setting";
}

}  // namespace
}  // namespace platform
