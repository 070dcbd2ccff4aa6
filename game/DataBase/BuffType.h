#pragma once

#include <cstdint>
#include <string>

// One buff kind; these rows are not part of the database asset.
struct BuffType {
    std::int32_t ID = 0;
    std::string Name;
    std::int32_t Status = 0;
    std::string Quality;
    std::int32_t Type = 0;
    std::string Value;
    std::string Description;
    std::string GetMethod;
};
