#pragma once

#include <cstdint>
#include <string>

// How numbers read on screen: one rounding for every figure, and the large numbers of the top
// bar's counters and the battle's damage numbers.
class NumberText {
public:
    // `value` with `decimals` decimals (0 to 2), rounded half away from zero: 32.5 -> "33",
    // 0.25 with one decimal -> "0.3".
    static std::string Fixed(float value, int decimals);

    // 10001 -> "1万", 123456789012 -> "1234.5亿"; larger numbers go on to 万亿 and 亿亿.
    static std::string NumToNumAndChinese(std::int64_t num);
};
