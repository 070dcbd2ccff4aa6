/*
 * Derives every clock from one measured frame length, with negative lengths counted as 0.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace platform {

void Time::BeginFrame(double realSeconds) {
    realSeconds = std::max(0.0, realSeconds);
    // With the default cap, a 2 second stall at scale 0.5 adds about 0.167 to time, 0.333 to
    // unscaledTime and 2 to realtimeSinceStartup.
    const double step = std::min(realSeconds, static_cast<double>(maximumDeltaTime));
    unscaledDeltaTime = static_cast<float>(realSeconds);
    deltaTime = static_cast<float>(step * timeScale);
    time += static_cast<double>(deltaTime);
    unscaledTime += step;
    realtimeSinceStartup += realSeconds;
    ++frameCount;
}

void Time::SkipRealtime(double realSeconds) {
    realtimeSinceStartup += std::max(0.0, realSeconds);
}

void Time::Reset() {
    timeScale = 1;
    deltaTime = 0;
    unscaledDeltaTime = 0;
    time = 0;
    unscaledTime = 0;
    realtimeSinceStartup = 0;
    frameCount = 0;
}

}  // namespace platform
