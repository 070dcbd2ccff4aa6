/*
 * Drives scenes by a fixed step in place of a window loop. The Run methods differ in their
 * stopping test and share Frame(), which moves the local clock, ticks the scene manager, waits for
 * errands when told to, and then acts on a quit request. Once quit_ is set, Frame() does nothing
 * and the loops end early, so a caller that needs the full run must check quit(). Progress is
 * measured against the global Time, not a counter kept here.
 */
#include "platform/backend/headless/HeadlessRunner.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/MainThread.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace platform {

namespace {

// Game time equal to a target within this is reached; sums of binary steps are exact anyway.
constexpr double kTimeTolerance = 1e-9;
// At the default step of 1/64 s this allows 60 * 64 = 3840 frames in a row without progress.
constexpr double kFrozenRealSeconds = 60;

}  // namespace

HeadlessRunner::HeadlessRunner(double step) : step_(step) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(step > 0) || !std::isfinite(step)) {
        throw std::invalid_argument("The frame step must be a positive number of seconds, not " +
                                    std::to_string(step));
    }
}

void HeadlessRunner::Frame() {
    if (quit_) {
        return;
    }
    Clock::Advance(step_);
    SceneManager::Tick(step_, draw_);
    if (waitsForErrands_) {
        MainThread::WaitForErrands();
    }
    if (SceneManager::quitRequested()) {
        Quit();
    }
}

void HeadlessRunner::RunFrames(int count) {
    for (int frame = 0; frame < count && !quit_; ++frame) {
        Frame();
    }
}

void HeadlessRunner::RunGameSeconds(double seconds) {
    // Only whole frames run: at time scale 1 and a step of 0.4 s, asking for 1 s takes three
    // frames and ends at 1.2 s.
    const double target = Time::time + seconds - kTimeTolerance;
    const auto frozenLimit = static_cast<long>(std::ceil(kFrozenRealSeconds / step_));
    long framesWithoutProgress = 0;
    while (Time::time < target && !quit_) {
        const double before = Time::time;
        Frame();
        // Any progress clears the count, so slow game time can run on for as long as it needs.
        framesWithoutProgress = Time::time > before ? 0 : framesWithoutProgress + 1;
        if (framesWithoutProgress >= frozenLimit) {
            throw std::logic_error("Game time stands still (time scale " +
                                   std::to_string(Time::timeScale) + "): it cannot run for " +
                                   std::to_string(seconds) + " s");
        }
    }
}

void HeadlessRunner::RunRealSeconds(double seconds) {
    const double target = Time::realtimeSinceStartup + seconds - kTimeTolerance;
    while (Time::realtimeSinceStartup < target && !quit_) {
        Frame();
    }
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !quit_; ++frame) {
        if (predicate()) {
            return true;
        }
        Frame();
    }
    return predicate();
}

void HeadlessRunner::Skip(double seconds) {
    if (!(seconds >= 0) || !std::isfinite(seconds)) {
        throw std::invalid_argument("Time only skips forward, not by " + std::to_string(seconds) +
                                    " s");
    }
    Clock::Advance(seconds);
    Time::SkipRealtime(seconds);
}

void HeadlessRunner::Pause() {
    SceneManager::SendApplicationPause(true);
}

void HeadlessRunner::Resume() {
    SceneManager::SendApplicationPause(false);
}

void HeadlessRunner::Quit() {
    if (quit_) {
        return;
    }
    // Set before the scene is told, so a Quit() called again from its quit handling returns at
    // once.
    quit_ = true;
    SceneManager::Quit();
}

}  // namespace platform
