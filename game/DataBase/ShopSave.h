/*
 * Plain saved numbers of one shop entry, zero until set.
 */
#pragma once

#include <cstdint>

struct ShopSave {
    std::int32_t ID = 0;
    std::int32_t Count = 0;
};
