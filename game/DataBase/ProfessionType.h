/*
 * A plain row of numbers and text; columns such as Upgrade and UpgradePrice stay unparsed here and
 * are read by the TextSyntax functions.
 */
#pragma once

#include <cstdint>
#include <string>

// One profession: a database row.
struct ProfessionType {
    std::int32_t ID = 0;
    std::string Name;
    std::int32_t Status = 0;
    std::int32_t MaxLevel = 0;
    std::string Condition;
    std::string AfterProfession;
    std::string Base;
    std::string Upgrade;
    std::string Value;
    std::string UpgradePrice;
    std::string Path;
    std::string Description;
    std::string GetMethod;
};
