/*
 * Moves the frame clocks forward from measured real time and sets them back to zero.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace platform {

void Time::BeginFrame(double realSeconds) {
    // A negative measurement counts as zero, so real time never runs backwards.
    realSeconds = std::max(0.0, realSeconds);
    const double step = std::min(realSeconds, static_cast<double>(maximumDeltaTime));
    unscaledDeltaTime_ = static_cast<float>(realSeconds);
    // A 2 s stall at scale 0.5 with the default cap gives a step of 1/3 and a `deltaTime` of about
    // 0.167, while `unscaledDeltaTime` reads 2.
    deltaTime_ = static_cast<float>(step * timeScale);
    time_ += static_cast<double>(deltaTime_);
    unscaledTime_ += step;
    realtimeSinceStartup_ += realSeconds;
    ++frameCount_;
}

void Time::SkipRealtime(double realSeconds) {
    realtimeSinceStartup_ += std::max(0.0, realSeconds);
}

void Time::Reset() {
    timeScale = 1;
    deltaTime_ = 0;
    unscaledDeltaTime_ = 0;
    time_ = 0;
    unscaledTime_ = 0;
    realtimeSinceStartup_ = 0;
    frameCount_ = 0;
}

}  // namespace platform
