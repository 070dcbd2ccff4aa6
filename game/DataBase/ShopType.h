#pragma once

#include <cstdint>
#include <string>

// One shop entry: a database row.
struct ShopType {
    std::int32_t ID = 0;
    std::string Name;
    std::string Value;
    std::string Description;
};
