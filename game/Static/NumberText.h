#pragma once

#include <cstdint>
#include <string>

// How large numbers read on screen: the top bar's counters and the battle's damage numbers.
class NumberText {
public:
    // 10001 -> "1万", 123456789012 -> "1234.5亿"; larger numbers go on to 万亿 and 亿亿.
    static std::string NumToNumAndChinese(std::int64_t num);
};
