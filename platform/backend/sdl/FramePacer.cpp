/*
 * Measures frame times with SDL's performance counter and sleeps between frames. BeginFrame must
 * come before the first WaitForNextFrame, since it sets the point from which the due times are
 * counted; negative times mean not started.
 */
#include "platform/backend/sdl/FramePacer.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

namespace {

constexpr int kFallbackRate = 60;

}  // namespace

FramePacer::FramePacer(int framesPerSecond) : frequency_(SDL_GetPerformanceFrequency()) {
    SetRate(framesPerSecond);
}

void FramePacer::SetRate(int framesPerSecond) {
    period_ = 1.0 / std::max(1, framesPerSecond);
}

double FramePacer::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(frequency_);
}

double FramePacer::BeginFrame() {
    const double now = Now();
    const double elapsed = lastBegin_ < 0 ? period_ : now - lastBegin_;
    lastBegin_ = now;
    if (nextFrame_ < 0) {
        nextFrame_ = now;
    }
    return elapsed;
}

void FramePacer::WaitForNextFrame(bool wakeOnEvent) {
    nextFrame_ += period_;
    const double now = Now();
    // At 60 frames a second (16.7 ms), a loop 10 ms late skips the sleep but keeps its schedule,
    // so the next wait is shorter. Past one whole period, the schedule restarts from now.
    if (now > nextFrame_ + period_) {
        nextFrame_ = now;
        return;
    }
    const double wait = nextFrame_ - now;
    if (wait <= 0) {
        return;
    }
    const auto milliseconds = static_cast<int>(wait * 1000);
    if (!wakeOnEvent) {
        SDL_Delay(static_cast<Uint32>(milliseconds));
    } else if (SDL_WaitEventTimeout(nullptr, milliseconds) == 1) {
        nextFrame_ = Now();
    }
}

int FramePacer::DisplayRate() {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.refresh_rate <= 0) {
        return kFallbackRate;
    }
    return mode.refresh_rate;
}

}  // namespace platform
