#pragma once

#include <string>

#include "Static/CountType.h"

// What the player reads of each currency and counter.
class CountNames {
public:
    CountNames() = delete;

    static std::string Name(CountType kind);
};
