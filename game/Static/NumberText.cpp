#include "Static/NumberText.h"

#include <array>
#include <cassert>
#include <cmath>
#include <cstdio>

std::string NumberText::Fixed(float value, int decimals) {
    assert(decimals >= 0 && decimals <= 2);
    // A float times 100 is exact in a double, so the halves are the float's own; std::round
    // takes them away from zero, which printf's rounding does not. Adding 0 makes -0 read "0".
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(static_cast<double>(value) * scale) / scale + 0.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, rounded);
    return text;
}

std::string NumberText::NumToNumAndChinese(std::int64_t num) {
    if (num < 10001) {
        return std::to_string(num);
    }
    // Each division is 10^4 more: 万, 亿, then 万亿 (10^12) and 亿亿 (10^16), which is as far as
    // a 64-bit number reaches.
    static const std::array<const char*, 4> units{"万", "亿", "万亿", "亿亿"};
    std::int64_t last = 0;
    std::size_t divisions = 0;
    do {
        last = num;
        num /= 10000;
        ++divisions;
    } while (last > 100009999);
    const std::string unit = units[divisions - 1];
    const std::int64_t rest = last % 10000;
    if (rest >= 1000) {
        return std::to_string(num) + "." + std::to_string(rest / 1000) + unit;
    }
    return std::to_string(num) + unit;
}
