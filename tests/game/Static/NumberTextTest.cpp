/*
 * Pins the text NumberText::Fixed makes of a float at a given number of decimals.
 */
#include <gtest/gtest.h>

#include <string>

#include "Static/NumberText.h"

namespace {

TEST(NumberTextTest, FixedRoundsHalvesAwayFromZeroAtEveryPrecision) {
    struct Case {
        float value;
        int decimals;
        const char* shown;
    };
    // Values such as 32.5 and 0.125 are exact in binary, so they are true halves; rounding to even
    // would give 32 and 0.12. A negative value that rounds to zero loses its sign.
    for (const Case& c :
         {Case{32.5f, 0, "33"}, Case{3162.5f, 0, "3163"}, Case{2.5f, 0, "3"},
          Case{-32.5f, 0, "-33"}, Case{0.25f, 1, "0.3"}, Case{-0.25f, 1, "-0.3"},
          Case{0.125f, 2, "0.13"}, Case{12.34f, 1, "12.3"}, Case{7, 1, "7.0"}, Case{-0.4f, 0, "0"},
          Case{-0.04f, 1, "0.0"}, Case{1e10f, 0, "10000000000"},
          // 0.15f lies just above 0.15, 1.05f just below 1.05.
          Case{0.15f, 1, "0.2"}, Case{1.05f, 1, "1.0"}}) {
        EXPECT_EQ(NumberText::Fixed(c.value, c.decimals), c.shown)
            << c.value << " with " << c.decimals << " decimals";
    }
}

}  // namespace
