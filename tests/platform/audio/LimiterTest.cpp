/*
 * Checks a limiter that multiplies interleaved samples by a gain and turns them down where they
 * would pass the ceiling. The reduction is a factor, 1 when nothing is held back, and lives on
 * between calls to Process, so each test feeds one limiter several buffers in order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/audio/Limiter.h"

namespace platform {
namespace {

constexpr int kRate = 44100;
constexpr double kCeiling = 0.5;

// Compares by magnitude, taken as an int so that -32768 does not overflow. The samples must not be
// empty.
int Loudest(const std::vector<std::int16_t>& samples) {
    return std::ranges::max(samples, {}, [](std::int16_t s) { return std::abs(s); });
}

TEST(LimiterTest, QuietSoundOnlyGainsAndLoudSoundStaysUnderTheCeiling) {
    Limiter limiter(2, kCeiling, 0.1, kRate);
    std::vector<std::int16_t> quiet{1000, -1000, 2000, -3000};
    limiter.Process(quiet, 2);
    EXPECT_EQ(quiet, (std::vector<std::int16_t>{2000, -2000, 4000, -6000}));

    // Left at full scale, right quiet: both sides are turned down together.
    std::vector<std::int16_t> loud{32767, 1000, -32768, -1000};
    limiter.Process(loud, 2);
    EXPECT_LE(Loudest(loud), 16384);
    EXPECT_GE(Loudest(loud), 16383);
    EXPECT_NEAR(loud[1], 1000 * 16384.0 / 32767, 1);
    // A gain of 2 on full scale needs 0.5 / 2 = 0.25.
    EXPECT_LT(limiter.reduction(), 0.26);
}

TEST(LimiterTest, TheGainComesBackOverTheReleaseAfterAPeak) {
    Limiter limiter(1, kCeiling, 0.1, kRate);
    std::vector<std::int16_t> peak{32000, 32000};
    limiter.Process(peak, 2);
    const double held = limiter.reduction();

    std::vector<std::int16_t> after(kRate / 10 * 2, 1000);  // a release time of quiet sound
    limiter.Process(after, 2);
    EXPECT_GT(after.back(), after.front());
    // One release time shrinks the gap to 1 by a factor of e: from 0.512 to about 0.82.
    EXPECT_NEAR(limiter.reduction(), 1 - (1 - held) / 2.718, 0.01);

    // Ten release times, after which the remaining gap is lost in rounding.
    std::vector<std::int16_t> later(kRate * 2, 1000);
    limiter.Process(later, 2);
    EXPECT_EQ(later.back(), 1000);
}

}  // namespace
}  // namespace platform
