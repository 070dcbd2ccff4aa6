/*
 * Checks the shared clock, the random source and the queue of work for the main thread. All three
 * are reached through static calls, so the tests first set the state they depend on: Time::Reset,
 * Random::Seed or MainThread::Adopt.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/core/MainThread.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

TEST(TimeTest, ALongFrameIsCappedForTheGameButNotForRealTime) {
    Time::Reset();
    Time::timeScale = 2;
    // A 5 s frame counts as 1/3 s for the game, and timeScale 2 makes that 2/3; uncapped it would
    // be 10.
    Time::BeginFrame(5.0);
    EXPECT_FLOAT_EQ(Time::deltaTime, 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 5.0f);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup, 5.0);
    EXPECT_EQ(Time::frameCount, 1u);
    Time::Reset();
}

TEST(RandomTest, RangesFollowTheGamesRules) {
    Random::Seed(7);
    // Set once a 2 is drawn, the largest value Range(0, 3) may give; without it a range stuck at 0
    // and 1 would pass.
    bool sawUpperInt = false;
    for (int i = 0; i < 20000; ++i) {
        const int whole = Random::Range(0, 3);
        ASSERT_GE(whole, 0);
        ASSERT_LT(whole, 3) << "the upper end of an integer range is excluded";
        sawUpperInt = sawUpperInt || whole == 2;
        const float real = Random::Range(1.0f, 5.0f);
        ASSERT_GE(real, 1.0f);
        ASSERT_LE(real, 5.0f);
    }
    EXPECT_TRUE(sawUpperInt);
    EXPECT_EQ(Random::Range(4, 4), 4) << "an empty range gives its lower end";
    EXPECT_FLOAT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomTest, ASeedRepeatsTheSameNumbers) {
    auto draw = [] {
        std::vector<float> numbers;
        for (int i = 0; i < 5; ++i) {
            numbers.push_back(Random::Range(0.0f, 100.0f));
        }
        return numbers;
    };
    Random::Seed(42);
    const auto first = draw();
    Random::Seed(42);
    EXPECT_EQ(draw(), first);
    Random::Reseed();
}

TEST(MainThreadTest, WorkPostedFromAnotherThreadRunsOnTheFrameLoop) {
    MainThread::Adopt();
    std::atomic<bool> ranOnMain{false};
    std::thread worker([&] {
        EXPECT_FALSE(MainThread::IsMainThread());
        MainThread::Post([&] { ranOnMain = MainThread::IsMainThread(); });
    });
    // Joining first proves that Post merely queued the work: the worker is done, yet the flag
    // stays false until RunPending.
    worker.join();
    EXPECT_FALSE(ranOnMain);
    MainThread::RunPending();
    EXPECT_TRUE(ranOnMain);
}

}  // namespace
}  // namespace platform
