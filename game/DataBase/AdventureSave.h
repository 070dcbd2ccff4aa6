/*
 * The saved progress of one adventure stage, starting without stars.
 */
#pragma once

#include <cstdint>

struct AdventureSave {
    std::int32_t ID = 0;
    std::int32_t Stars = 0;
};
