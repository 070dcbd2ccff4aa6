#pragma once

#include <cstdint>
#include <string>

// One cosmetic part: a database row.
struct AppearanceType {
    std::int32_t ID = 0;
    std::string Name;
    std::string Type;
    std::string Path;
    std::string Description;
    std::string GetMethod;
};
