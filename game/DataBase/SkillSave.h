#pragma once

#include <cstdint>

struct SkillSave {
    std::int32_t ID = 0;
    std::int32_t Level = 0;
    // 0 is not equipped, 1..skillCount the slot number.
    std::int32_t index = 0;
};
