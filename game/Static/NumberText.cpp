#include "Static/NumberText.h"

#include <array>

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
