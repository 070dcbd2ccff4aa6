/*
 * Turns expected amounts and per-minute chances into single random draws.
 */
#include "Adventure/RewardRoll.h"

#include <cmath>

#include "Static/Saturating.h"
#include "platform/core/Random.h"

namespace RewardRoll {

std::int64_t Count(double expected) {
    // An expected 2.3 gives 2, or 3 when the draw is at most 0.3.
    const double whole = std::floor(expected);
    const bool oneMore = expected - whole >= platform::Random::Value();
    return SaturatingCount<std::int64_t>(whole + (oneMore ? 1 : 0));
}

bool AtLeastOnce(double percent, double minutes) {
    // One minus the chance of missing every minute: 10 percent over 2 minutes gives 1 - 0.9 * 0.9
    // = 0.19.
    return 1 - std::pow((100 - percent) / 100, minutes) >= platform::Random::Value();
}

}  // namespace RewardRoll
