/*
 * Draws all numbers from one shared engine, seeded from the system at first use until Seed or
 * Reseed restarts it.
 */
#include "platform/core/Random.h"

namespace platform {

std::mt19937& Random::Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

void Random::Seed(std::uint32_t seed) {
    Engine().seed(seed);
}

void Random::Reseed() {
    Engine().seed(std::random_device{}());
}

float Random::Value() {
    // The engine's largest output, so both 0 and 1 can come out.
    constexpr double kMax = 4294967295.0;
    return static_cast<float>(static_cast<double>(Engine()()) / kMax);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened to 64 bits, since max - min can overflow an int. Range(3, 7) has span 4, remainders
    // 0 to 3, and gives 3 to 6.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    const std::uint64_t bits = (static_cast<std::uint64_t>(Engine()()) << 32) | Engine()();
    return static_cast<int>(min + static_cast<std::int64_t>(bits % span));
}

}  // namespace platform
