/*
 * Defines two plain colour values, one with float channels and one with bytes, and the conversion
 * from bytes to floats. Both start as opaque white and compare channel by channel.
 */
#pragma once

#include <cstdint>

namespace platform {

struct Color32;

// A colour with float channels 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend bool operator==(const Color&, const Color&) = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
};

// A colour of four bytes, as saves store it.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend bool operator==(const Color32&, const Color32&) = default;
    // Dividing by 255 makes both ends exact: 0 gives 0 and 255 gives 1, with 51 giving 0.2 in
    // between.
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

}  // namespace platform
