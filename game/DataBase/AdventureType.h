/*
 * A stage's row as stored: wave, enemy, star and reward fields stay raw text until TextSyntax
 * parses them.
 */
#pragma once

#include <cstdint>
#include <string>

// One adventure stage: a database row.
struct AdventureType {
    std::int32_t ID = 0;
    std::string Name;
    std::int32_t Chapter = 0;
    std::int32_t Num = 0;
    std::int32_t Level = 0;
    std::int32_t EquipLevel = 0;
    std::string StarCondition;
    std::string Enemys;
    std::string Normal;
    std::string Elite;
    std::string Boss;
    std::string Value;
    std::string Description;
};
