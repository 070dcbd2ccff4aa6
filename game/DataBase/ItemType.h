#pragma once

#include <cstdint>
#include <string>

// One kind of item: a database row, shared read-only.
struct ItemType {
    std::int32_t ID = 0;
    std::string Name;
    std::int32_t Status = 0;
    std::int32_t Type = 0;
    std::string AppearanceType;
    std::string Value;
    std::string Price;
    std::string Path;
    std::string Description;
    std::string GetMethod;
};
