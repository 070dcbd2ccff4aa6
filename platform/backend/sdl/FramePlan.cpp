#include "platform/backend/sdl/FramePlan.h"

#include <algorithm>

namespace platform {

FramePlan FramePlan::For(const FrameConditions& conditions) {
    if (!conditions.windowShown) {
        return {kUnseenRate, false};
    }
    const int display = conditions.displayRate > 0 ? conditions.displayRate : kFallbackRate;
    // A cap never raises the rate above what the display shows.
    const int rate = conditions.cap > 0 ? std::min(display, conditions.cap) : display;
    return {rate, true};
}

}  // namespace platform
