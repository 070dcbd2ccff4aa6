/*
 * Checks the runner that drives scenes without a window, frame by frame at 1/64 s. A component
 * with one real-time and one game-time wait records the frames on which they end, which shows how
 * running, skipping and pausing move the two kinds of time. Most tests begin by loading a scene
 * with that component and running one frame, so their counts include this first frame.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "support/SceneTest.h"

namespace {

using platform::Routine;
using platform::Time;

// Notes the frame on which each of its waits ends, and what the app told it.
class Waiter : public platform::Behaviour {
public:
    // Empty until the wait is over, so a test can tell "not yet" from any frame number.
    std::optional<std::uint64_t> realWaitEndedAt;
    std::optional<std::uint64_t> gameWaitEndedAt;
    std::vector<bool> pauses;
    bool quitSeen = false;
    float realSeconds = 3600;
    float gameSeconds = 10;

protected:
    void Start() override {
        StartCoroutine(WaitReal());
        StartCoroutine(WaitGame());
    }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    void OnApplicationQuit() override { quitSeen = true; }

private:
    Routine WaitReal() {
        co_await platform::WaitForSecondsRealtime{realSeconds};
        realWaitEndedAt = Time::frameCount;
    }
    Routine WaitGame() {
        co_await platform::WaitForSeconds{gameSeconds};
        gameWaitEndedAt = Time::frameCount;
    }
};

class HeadlessRunnerTest : public testsupport::SceneTest {
protected:
    // Runs one frame so that both waits have begun at frame 1. The reference belongs to the loaded
    // scene and must not be used once that scene is gone.
    Waiter& StartWaiter() {
        Waiter* made = nullptr;
        LoadScene([&](platform::Scene& scene) {
            made = &scene.CreateObject("waiter").AddComponent<Waiter>();
        });
        runner.RunFrames(1);
        return *made;
    }
};

TEST_F(HeadlessRunnerTest, SkipPaysRealTimeWaitsAtTheNextFrameButNotGameTimeWaits) {
    Waiter& waiter = StartWaiter();
    runner.Pause();
    // Three hours, well past the one-hour real wait.
    runner.Skip(3 * 3600);
    runner.Resume();
    EXPECT_FALSE(waiter.realWaitEndedAt) << "no frame ran during the skip";
    EXPECT_EQ(waiter.pauses, (std::vector<bool>{true, false}));

    runner.RunFrames(1);
    // Frame 1 started the waits, and the first frame after the skip is frame 2.
    EXPECT_EQ(waiter.realWaitEndedAt, std::optional<std::uint64_t>(2));
    EXPECT_FALSE(waiter.gameWaitEndedAt) << "the skip must not move game time";

    runner.RunGameSeconds(10);
    ASSERT_TRUE(waiter.gameWaitEndedAt);
    // The start frame and the frame after the skip add 2/64 s to the ten seconds.
    EXPECT_DOUBLE_EQ(Time::time, 10 + 2.0 / 64);
}

TEST_F(HeadlessRunnerTest, FramesMoveTheClockAndRealTimeTogether) {
    StartWaiter();
    runner.RunRealSeconds(59);
    runner.Skip(3600);
    // One frame to start plus 59 s of frames; the clock drops the 1/64 s left over.
    const auto expected = kStartMoment.ToTimePoint() + std::chrono::seconds(3659);
    EXPECT_EQ(platform::Clock::Now(), platform::DateTime::FromTimePoint(expected));
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup, 3659 + 1.0 / 64);
    // The skip adds an hour to the clock and to real time but no frames: 1 + 59 * 64 = 3777.
    EXPECT_EQ(Time::frameCount, 1u + 59 * 64);
    EXPECT_DOUBLE_EQ(Time::time, 59 + 1.0 / 64) << "the skip is not game time";
}

TEST_F(HeadlessRunnerTest, GameSecondsFollowTheTimeScale) {
    struct Case {
        float timeScale;
        std::uint64_t frames;
    };
    // Frames needed are 2 s * 64 / scale, so half speed takes 256.
    for (const Case& c : {Case{1, 128}, Case{2, 64}, Case{0.5f, 256}}) {
        SCOPED_TRACE(c.timeScale);
        StartWaiter();
        Time::timeScale = c.timeScale;
        // Counting from here leaves out the start frame and the earlier cases.
        const std::uint64_t before = Time::frameCount;
        runner.RunGameSeconds(2);
        EXPECT_EQ(Time::frameCount - before, c.frames);
    }
}

TEST_F(HeadlessRunnerTest, FrozenGameTimeIsReportedInsteadOfSpinning) {
    StartWaiter();
    Time::timeScale = 0;
    // At scale 0 no number of frames would add up to a second, so the runner has to give up with
    // an error.
    EXPECT_THROW(runner.RunGameSeconds(1), std::logic_error);
}

TEST_F(HeadlessRunnerTest, RunUntilTellsWhetherThePredicateHeld) {
    Waiter& waiter = StartWaiter();
    // The wait ends on frame 641, the 640th frame run here, so the predicate must also be tested
    // after the last frame allowed.
    EXPECT_TRUE(runner.RunUntil([&] { return waiter.gameWaitEndedAt.has_value(); }, 10 * 64));
    EXPECT_EQ(waiter.gameWaitEndedAt, std::optional<std::uint64_t>(1 + 10 * 64));

    const std::uint64_t before = Time::frameCount;
    EXPECT_FALSE(runner.RunUntil([] { return false; }, 5));
    // When the predicate does not hold, the whole allowance of frames is used and no more.
    EXPECT_EQ(Time::frameCount - before, 5u);
}

TEST_F(HeadlessRunnerTest, QuitAskedByTheGameReachesEveryoneAndStopsTheFrames) {
    Waiter& waiter = StartWaiter();
    // Kept outside the component, since after the quit there is no active scene to read it from.
    bool quitSeen = false;
    struct Observer : platform::Behaviour {
        bool* seen = nullptr;
        void OnApplicationQuit() override { *seen = true; }
        void Update() override { platform::SceneManager::RequestQuit(); }
    };
    scene().CreateObject("quitter").AddComponent<Observer>().seen = &quitSeen;
    EXPECT_FALSE(waiter.quitSeen);
    runner.RunFrames(10);
    EXPECT_TRUE(quitSeen);
    EXPECT_TRUE(runner.quit());
    EXPECT_EQ(platform::SceneManager::ActiveScene(), nullptr);
    // The quit is asked for in frame 2, and the other nine of the ten frames are not run.
    EXPECT_EQ(Time::frameCount, 2u) << "no frame runs after the quit";
}

TEST_F(HeadlessRunnerTest, SkippingBackwardsIsRefused) {
    EXPECT_THROW(runner.Skip(-1), std::invalid_argument);
}

}  // namespace
