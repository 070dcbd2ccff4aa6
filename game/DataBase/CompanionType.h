/*
 * A companion's row as stored, its lists and costs still raw text.
 */
#pragma once

#include <cstdint>
#include <string>

// One companion: a database row.
struct CompanionType {
    std::int32_t ID = 0;
    std::string Name;
    std::int32_t Status = 0;
    std::int32_t Type = 0;
    std::int32_t MaxLevel = 0;
    // Profession ids separated by ';'.
    std::string Profession;
    std::string Skill;
    std::string Base;
    std::string Upgrade;
    std::string Value;
    std::string UpgradePrice;
    // Appended to "CompanionJSON/" to find the look text.
    std::string Path;
    std::string Description;
    std::string GetMethod;
};
