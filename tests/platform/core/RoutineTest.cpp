/*
 * Drives coroutines through a Scene one fixed frame at a time and pins down the frame on which
 * their waits end. A test starts a Routine on a Host, advances the scene with Tick, mostly through
 * Frames, and compares what the routine recorded, as a rule in Trace. StartCoroutine runs a
 * routine at once up to its first wait, so marks made before that carry the current frame's
 * number. Time is static and outlives a test, so SetUp resets it and frames count from 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

// A power of two, so sums of steps are exact and a wait of 0.5 s ends on frame 32 with no rounding
// to push it to 33.
constexpr double kStep = 1.0 / 64;

class Host : public Behaviour {};

// Counts the frames at which a routine passed each point.
struct Trace {
    std::vector<std::string> events;
    // Marking "game" on frame 32 records "game@32".
    void Mark(std::string what) {
        events.push_back(std::move(what) + "@" + std::to_string(Time::frameCount));
    }
};

Routine WaitGame(Trace& trace, float seconds) {
    trace.Mark("begin");
    co_await WaitForSeconds{seconds};
    trace.Mark("game");
}

Routine WaitReal(Trace& trace, float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    trace.Mark("real");
}

Routine Child(Trace& trace) {
    trace.Mark("child");
    co_await NextFrame{};
    trace.Mark("child-done");
}

// Finishes without ever suspending, so awaiting it should cost its parent no frame.
Routine InstantChild() {
    co_return;
}

Routine Parent(Trace& trace) {
    co_await Child(trace);
    trace.Mark("parent");
    // So many instant children in a row would exhaust the stack if each completion left a nested
    // call behind. The mark after the loop must still carry the frame on which the loop began.
    for (int i = 0; i < 100000; ++i) {
        co_await InstantChild();
    }
    trace.Mark("after-instant");
}

Routine Failing() {
    // Suspends first, so the throw comes when a frame resumes the routine and not inside
    // StartCoroutine.
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

Routine Guarded(Trace& trace) {
    try {
        co_await Failing();
    } catch (const std::runtime_error& error) {
        trace.Mark(error.what());
    }
}

// Releases its flag when destroyed, so a test can see the routine's frame was freed.
struct Guard {
    std::shared_ptr<bool> alive;
    ~Guard() { *alive = false; }
};

Routine HoldsGuard(Trace& trace, std::shared_ptr<bool> alive) {
    // The guard lives in the coroutine's frame, so the flag turns false when that frame is
    // destroyed, even if the routine is never resumed.
    Guard guard{alive};
    co_await WaitForSeconds{1};
    trace.Mark("resumed");
}

Routine Sequence(Trace& trace) {
    co_await WaitForSeconds{0.1f};
    trace.Mark("first");
    co_await WaitForSeconds{0.1f};
    trace.Mark("second");
}

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Tick(kStep);
        }
    }
    // Declared ahead of host, whose initialiser creates an object in it.
    Scene scene{"test"};
    Host& host = scene.CreateObject("host").AddComponent<Host>();
    Trace trace;
};

TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScaleRealTimeWaitsDoNot) {
    struct Case {
        float timeScale;
        const char* kind;
        int framesToFinish;
    };
    // Half a second is 32 frames of 1/64 s.
    for (const Case c : {Case{1, "game", 32}, Case{2, "game", 16}, Case{1, "real", 32},
                         Case{2, "real", 32}, Case{0.5f, "real", 32}}) {
        SCOPED_TRACE(std::to_string(c.timeScale) + " " + c.kind);
        // Each case counts from frame 0 again, which lets the expected mark use framesToFinish as
        // its frame number.
        Time::Reset();
        trace = {};
        Time::timeScale = c.timeScale;
        host.StartCoroutine(std::string(c.kind) == "game" ? WaitGame(trace, 0.5f)
                                                          : WaitReal(trace, 0.5f));
        // One frame short of the end, a game wait has left just its "begin", and a real wait
        // nothing, as WaitReal marks no start. At time scale 2, 16 frames of 2/64 s make up the
        // half second.
        Frames(c.framesToFinish - 1);
        EXPECT_EQ(trace.events.size(), std::string(c.kind) == "game" ? 1u : 0u);
        Frames(1);
        EXPECT_EQ(trace.events.back(),
                  std::string(c.kind) + "@" + std::to_string(c.framesToFinish));
    }
}

TEST_F(RoutineTest, GameTimeWaitsFreezeAtTimeScaleZero) {
    Time::timeScale = 0;
    host.StartCoroutine(WaitGame(trace, 0.125f));
    Frames(1000);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"begin@0"}));
    Time::timeScale = 1;
    // The thousand frozen frames add nothing to the wait: 0.125 s is 8 frames, so it ends on frame
    // 1008.
    Frames(8);
    EXPECT_EQ(trace.events.back(), "game@1008");
}

TEST_F(RoutineTest, OvershootIsNotCarriedIntoTheNextWait) {
    // 0.1 s waits at 1/64 s frames finish at 7 frames (0.109 s) each, not 13 frames in all.
    host.StartCoroutine(Sequence(trace));
    Frames(14);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"first@7", "second@14"}));
}

TEST_F(RoutineTest, NestedRoutinesResumeTheirParent) {
    host.StartCoroutine(Parent(trace));
    EXPECT_EQ(trace.events, (std::vector<std::string>{"child@0"}));
    // A single frame carries the child to its end, the parent through all its instant children and
    // on to its last mark.
    Frames(1);
    EXPECT_EQ(trace.events,
              (std::vector<std::string>{"child@0", "child-done@1", "parent@1", "after-instant@1"}));
}

TEST_F(RoutineTest, AnErrorInANestedRoutineReachesItsParent) {
    host.StartCoroutine(Guarded(trace));
    Frames(1);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"boom@1"}));
}

TEST_F(RoutineTest, DeactivationEndsRoutinesMidWaitAndFreesThem) {
    auto alive = std::make_shared<bool>(true);
    host.StartCoroutine(HoldsGuard(trace, alive));
    Frames(10);
    // The flag is checked with no frame in between, so the routine is freed within this call.
    host.gameObject().SetActive(false);
    EXPECT_FALSE(*alive);
    host.gameObject().SetActive(true);
    // Well past the 64 frames of the wait: activating the object again does not bring the routine
    // back.
    Frames(200);
    EXPECT_TRUE(trace.events.empty());
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutines) {
    auto alive = std::make_shared<bool>(true);
    host.StartCoroutine(HoldsGuard(trace, alive));
    Destroy(host.gameObject());
    Frames(1);
    EXPECT_FALSE(*alive);
}

TEST_F(RoutineTest, StopCoroutineEndsOnlyThatRoutine) {
    const auto first = host.StartCoroutine(WaitGame(trace, 0.125f));
    host.StartCoroutine(WaitReal(trace, 0.125f));
    // "begin" was already marked when the routine started; stopping it prevents only "game".
    host.StopCoroutine(first);
    Frames(8);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"begin@0", "real@8"}));
}

TEST_F(RoutineTest, EndOfFrameRunsAfterDrawing) {
    std::vector<std::string> order;
    // A static function with reference parameters, since a coroutine lambda keeps its captures in
    // the closure object, which may be gone when the routine resumes.
    struct Local {
        static Routine AtEnd(std::vector<std::string>& order) {
            co_await EndOfFrame{};
            order.push_back("end");
        }
    };
    host.StartCoroutine(Local::AtEnd(order));
    scene.Tick(kStep, [&] { order.push_back("draw"); });
    EXPECT_EQ(order, (std::vector<std::string>{"draw", "end"}));
}

TEST_F(RoutineTest, AnOwnerWhoseRoutinesEndedRunsTheNextOneItStarts) {
    host.StartCoroutine(Sequence(trace));
    // Both waits of Sequence are over by frame 14, so the owner spends six frames with nothing to
    // run.
    Frames(20);
    ASSERT_EQ(trace.events.size(), 2u);
    host.StartCoroutine(WaitGame(trace, 0.125f));
    // The wait starts at frame 20 and is due 8 frames later, at 28. The ninth frame takes the
    // count to 29, hence the minus 1 below.
    Frames(9);
    EXPECT_EQ(trace.events.back(), "game@" + std::to_string(Time::frameCount - 1));
}

TEST_F(RoutineTest, AnEndOfFrameWaitBegunAtTheEndOfAFrameIsDueAtTheEndOfTheNext) {
    struct Local {
        static Routine TwoEnds(Trace& trace) {
            co_await EndOfFrame{};
            trace.Mark("end");
            co_await EndOfFrame{};
            trace.Mark("end");
        }
    };
    host.StartCoroutine(Local::TwoEnds(trace));
    // The third frame must add nothing, and neither wait may be met twice at the end of frame 1.
    Frames(3);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"end@1", "end@2"}));
}

TEST_F(RoutineTest, WaitUntilChecksEachFrame) {
    bool ready = false;
    struct Local {
        static Routine Until(bool& ready, Trace& trace) {
            co_await WaitUntil([&ready] { return ready; });
            trace.Mark("ready");
        }
    };
    host.StartCoroutine(Local::Until(ready, trace));
    // The condition is false on frames 1 to 5 and set between frames, so the sixth is the first to
    // see it true.
    Frames(5);
    ready = true;
    Frames(1);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"ready@6"}));
}

// An owner skips its routines until the earliest of their waits can be over; a shorter wait
// begun later, from outside or from one of its own routines, must still end on time.
TEST_F(RoutineTest, EachOfOneOwnersWaitsEndsOnItsOwnFrame) {
    struct Local {
        static Routine StartsAnother(Host& host, Trace& trace) {
            // Resumes on frame 2 and starts an 8-frame wait there, due on frame 10, while "long"
            // is not due until 64.
            co_await WaitForSeconds{2 * kStep};
            host.StartCoroutine(WaitGame(trace, 0.125f));
        }
        static Routine Named(Trace& trace, std::string name, float seconds) {
            co_await WaitForSeconds{seconds};
            trace.Mark(std::move(name));
        }
    };
    host.StartCoroutine(Local::Named(trace, "long", 1));
    host.StartCoroutine(Local::StartsAnother(host, trace));
    Frames(4);
    // 0.1 s is no whole number of frames: 7 frames after the 4th.
    host.StartCoroutine(Local::Named(trace, "tenth", 0.1f));
    // Three frames from the 4th, so this one ends on frame 7, ahead of waits that began before it.
    host.StartCoroutine(WaitReal(trace, 3 * kStep));
    Frames(60);
    EXPECT_EQ(trace.events,
              (std::vector<std::string>{"begin@2", "real@7", "game@10", "tenth@11", "long@64"}));
}

// Owners in long waits sit out the frames until their waits may be over: those that wake on one
// frame still resume in start order, whichever wait is shorter, and one destroyed while asleep
// is never woken.
TEST_F(RoutineTest, SleepingOwnersWakeInStartOrderAndTheDestroyedStayGone) {
    struct Local {
        static Routine Named(Trace& trace, std::string name, float seconds) {
            co_await WaitForSeconds{seconds};
            trace.Mark(std::move(name));
        }
    };
    Host& early = scene.CreateObject("early").AddComponent<Host>();
    Host& doomed = scene.CreateObject("doomed").AddComponent<Host>();
    // Puts early ahead of host in start order although it was created later.
    early.SetStartOrder(-1);
    host.StartCoroutine(Local::Named(trace, "late", 0.5f));
    doomed.StartCoroutine(Local::Named(trace, "doomed", 0.375f));
    Frames(16);
    // 0.25 s is 16 frames, so this wait ends on 16 + 16 = 32, the same frame as the 32-frame wait
    // begun at 0. "doomed" was due on 24 and is destroyed 8 frames before that.
    early.StartCoroutine(Local::Named(trace, "early", 0.25f));
    Destroy(doomed.gameObject());
    Frames(40);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"early@32", "late@32"}));
}

}  // namespace
}  // namespace platform
