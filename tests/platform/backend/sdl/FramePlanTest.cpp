/*
 * Checks how FramePlan::For turns a display rate, a cap and the window's visibility into a frame
 * rate and a flag for drawing. A table of cases is compared whole with operator==, and two checks
 * on the constants and the period follow.
 */
#include "platform/backend/sdl/FramePlan.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(FramePlanTest, TheRateFollowsTheDisplayTheCapAndWhetherTheWindowShows) {
    struct Case {
        FrameConditions conditions;
        FramePlan plan;
    };
    // Zero sets no limit: {60, 0, true} keeps 60, and {0, 0, true} falls back to kFallbackRate.
    // Otherwise the smaller wins, so {144, 30, true} gives 30.
    const Case cases[] = {
        {{60, 0, true}, {60, true}},
        {{144, 0, true}, {144, true}},
        {{0, 0, true}, {FramePlan::kFallbackRate, true}},
        {{60, 30, true}, {30, true}},
        {{144, 30, true}, {30, true}},
        {{24, 30, true}, {24, true}},  // a cap never raises the rate
        {{0, 30, true}, {30, true}},
        {{60, 0, false}, {FramePlan::kUnseenRate, false}},
        {{60, 30, false}, {FramePlan::kUnseenRate, false}},
    };
    for (const Case& test : cases) {
        const FrameConditions& given = test.conditions;
        EXPECT_EQ(FramePlan::For(given), test.plan) << "display " << given.displayRate << ", cap "
                                                    << given.cap << ", shown " << given.windowShown;
    }
    EXPECT_LT(FramePlan::kUnseenRate, 10) << "an unseen window only ticks a few times a second";
    EXPECT_DOUBLE_EQ((FramePlan{30, true}.period()), 1.0 / 30);
}

}  // namespace
}  // namespace platform
