/*
 * Checks the conversions from floating point to integers that stop at the ends of the target type,
 * where a plain cast would be undefined. SaturatingCast keeps negative results if the type has
 * them; SaturatingCount starts at 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "Static/Saturating.h"

namespace {

TEST(SaturatingTest, ACastGoesTowardZeroAndStopsAtTheEndsOfItsType) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr auto kMax64 = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin64 = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(SaturatingCast<std::int64_t>(12.9f), 12);
    EXPECT_EQ(SaturatingCast<std::int64_t>(-12.9f), -12);
    EXPECT_EQ(SaturatingCast<std::int64_t>(std::nanf("")), 0);
    EXPECT_EQ(SaturatingCast<std::int64_t>(kInf), kMax64);
    EXPECT_EQ(SaturatingCast<std::int64_t>(-kInf), kMin64);
    EXPECT_EQ(SaturatingCast<std::int64_t>(std::ldexp(1.0f, 63)), kMax64) << "2^63 is one past";
    EXPECT_EQ(SaturatingCast<std::int64_t>(-std::ldexp(1.0f, 63)), kMin64) << "-2^63 is the end";
    // Floats just below 2^63 lie 2^39 apart, so the largest is 2^63 - 2^39, which is the maximum
    // less 2^39 - 1.
    EXPECT_EQ(SaturatingCast<std::int64_t>(std::nextafter(std::ldexp(1.0f, 63), 0.0f)),
              kMax64 - ((std::int64_t{1} << 39) - 1))
        << "the largest float below 2^63 converts exactly";
    EXPECT_EQ(SaturatingCast<std::int32_t>(2147483647.9), 2147483647);
    EXPECT_EQ(SaturatingCast<std::int32_t>(2147483648.0), 2147483647);
    // Cutting the fraction gives -2147483648, which still fits. It is written as a difference
    // because 2147483648 alone does not fit an int.
    EXPECT_EQ(SaturatingCast<std::int32_t>(-2147483648.9), -2147483647 - 1);
    EXPECT_EQ(SaturatingCast<std::uint8_t>(-0.9), 0) << "toward zero, not below the type";
    EXPECT_EQ(SaturatingCast<std::uint8_t>(-3.0), 0);
    EXPECT_EQ(SaturatingCast<std::uint8_t>(300.0), 255);
}

// Negative input and NaN both give 0, while the upper end is held as in the cast.
TEST(SaturatingTest, ACountIsNeverBelowZero) {
    EXPECT_EQ(SaturatingCount<std::int32_t>(-5.5), 0);
    EXPECT_EQ(SaturatingCount<std::int32_t>(std::nan("")), 0);
    EXPECT_EQ(SaturatingCount<std::int32_t>(5.9), 5);
    EXPECT_EQ(SaturatingCount<std::int32_t>(1e300), 2147483647);
}

}  // namespace
