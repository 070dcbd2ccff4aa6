#pragma once

#include <cstdint>
#include <string>

// One enemy: a database row; its fighting numbers come from the stage.
struct EnemyType {
    std::int32_t ID = 0;
    std::string Name;
    std::string Skill;
    std::string Path;
};
