#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace platform {

// Uniform random numbers for the whole game. Unseeded in play; tests and `--seed` make it
// repeatable. The mapping from raw bits to ranges is our own, so a seed gives the same numbers
// with every standard library.
class Random {
public:
    // A float in [min, max], both ends included.
    static float Range(float min, float max);
    // An int in [min, max), the upper end excluded; `min` when the range is empty.
    static int Range(int min, int max);
    // A float in [0, 1], both ends included.
    static float Value();

    static void Seed(std::uint32_t seed);
    // Back to an unpredictable seed, as in play.
    static void Reseed();

private:
    static std::mt19937& Engine();
};

}  // namespace platform
