#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>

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

// Toward zero; beyond the ends of T it stops at them, and NaN is 0. Converting a value out of
// range plainly is undefined, and a damaged save or a long span makes one.
template <std::integral T, std::floating_point F>
T SaturatingCast(F value) {
    // One past the largest, exact in every floating type.
    const F end = std::ldexp(F{1}, std::numeric_limits<T>::digits);
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= end) {
        return std::numeric_limits<T>::max();
    }
    if (value <= (std::is_signed_v<T> ? -end : F{-1})) {
        return std::numeric_limits<T>::min();
    }
    return static_cast<T>(value);
}

// A count made of a content rate over a long span: as SaturatingCast, and never below 0.
template <std::integral T>
T SaturatingCount(double value) {
    return std::max(T{0}, SaturatingCast<T>(value));
}
