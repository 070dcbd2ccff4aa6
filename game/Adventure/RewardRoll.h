#pragma once

#include <cstdint>

// The draws of a stage's chance rewards over a span of minutes. The pay of every minute and the
// offline reward share them, so that both give out what the stage promises.
namespace RewardRoll {

// The whole part of `expected`, and one more with the chance of its fraction.
std::int64_t Count(double expected);

// Whether a reward with `percent` chance a minute comes at least once in `minutes`.
bool AtLeastOnce(double percent, double minutes);

}  // namespace RewardRoll
