#pragma once

#include <concepts>
#include <limits>

// Sums that stop at the ends of their type instead of wrapping: counters the player raises
// and combat power, whose inputs come from saves that may be damaged.
template <std::integral T>
T SaturatingAdd(T a, T b) {
    T sum{};
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return sum;
}
