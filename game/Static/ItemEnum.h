#pragma once

#include <cstdint>

enum class ItemEnum : std::int32_t {
    NormalItem = 0,  // stackable material or consumable
    Equipment = 1,   // a single piece with rolled attributes
};
