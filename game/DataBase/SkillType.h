/*
 * Plain values of one skill row; BelongTo is text here, while Skill holds the owning profession as
 * a pointer.
 */
#pragma once

#include <cstdint>
#include <string>

// One skill: a database row.
struct SkillType {
    std::int32_t ID = 0;
    std::string Name;
    std::int32_t Status = 0;
    std::int32_t Type = 0;
    std::string BelongTo;
    std::int32_t MaxLevel = 0;
    std::int32_t Energy = 0;
    std::int32_t Value = 0;
    std::string Path;
    std::string Description;
    std::string GetMethod;
};
