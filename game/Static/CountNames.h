#pragma once

#include <string>

#include "Static/CountType.h"

// What the player reads of each currency and counter: its name, and the one short line a
// pointer resting on it (or a finger held on it) shows.
class CountNames {
public:
    CountNames() = delete;

    static std::string Name(CountType kind);
    static std::string Hint(CountType kind);
};
