#pragma once

#include <algorithm>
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

// A wide count kept in a narrower field stops at the field's ends instead of wrapping.
template <std::integral To, std::integral From>
To SaturatingNarrow(From value) {
    return static_cast<To>(
        std::clamp<From>(value, std::numeric_limits<To>::min(), std::numeric_limits<To>::max()));
}

// Toward zero and held between 0 and the type's largest: a count made of a content rate over a
// long span may pass any integer type, and converting such a double is undefined.
template <std::integral T>
T SaturatingCount(double value) {
    constexpr auto top = static_cast<double>(std::numeric_limits<T>::max());
    if (!(value > 0)) {
        return 0;
    }
    return value >= top ? std::numeric_limits<T>::max() : static_cast<T>(value);
}
