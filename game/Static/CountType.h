#pragma once

#include <cstdint>

// Currency and counter kinds; the last two are derived and read-only.
enum class CountType : std::int32_t {
    professionExp = 0,
    skillExp = 1,
    coin = 2,
    gem = 3,
    energy = 4,
    totalLevel = 5,
    power = 6,
};
