#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Static/AttributeType.h"

// The small building blocks of the database's text syntaxes. Separators are single characters
// without escaping; blanks are allowed only around numbers and names. Every parse failure is a
// ContentError, never undefined behaviour.
namespace TextSyntax {

// Every piece between separators, empty ones included.
std::vector<std::string> Split(const std::string& text, char separator);
std::string Trim(const std::string& text);

// Decimal, with an optional sign and surrounding blanks.
std::optional<std::int32_t> TryInt32(const std::string& text);
std::int32_t ParseInt32(const std::string& text);
std::int64_t ParseInt64(const std::string& text);
// A decimal number with optional fraction; no exponent, never infinite or NaN.
float ParseFloat(const std::string& text);

// An attribute kind by its exact, case-sensitive name or its decimal number; totalNum and
// anything else is a ContentError.
AttributeType ParseAttributeType(const std::string& text);

// "a;b;c" of integers; an empty text is an empty list. Condition, AfterProfession, and the
// Profession and Skill of a companion.
std::vector<std::int32_t> ParseIdList(const std::string& text);

// One entry "id>count" of an item's decomposition yield.
struct PriceEntry {
    std::int32_t id = 0;
    std::int32_t count = 0;
};
// Price of an item: "" or "id>count;id>count...".
std::vector<PriceEntry> ParsePrice(const std::string& text);

// Upgrade of a profession (whole numbers) or a companion (fractions allowed):
// "name>value/name>value...", never empty; a later entry for the same kind wins.
AttributeVector ParseUpgrade(const std::string& text, bool allowFraction);

// One cost "key>amount" of a price level: keys 0..2 are currencies, any other an item id.
struct CostEntry {
    std::int32_t key = 0;
    std::int64_t amount = 0;
};
struct PriceLevel {
    std::int32_t level = 0;
    std::vector<CostEntry> costs;
};
// UpgradePrice of a profession or companion: "" or "level:costs;level:costs..." with costs
// joined by "/". Text after a second ":" of a level is ignored.
std::vector<PriceLevel> ParseUpgradePrice(const std::string& text);

// Value of a profession: the page of the profession screen, the first field before any ">".
std::int32_t ParseProfessionPage(const std::string& text);

// One entry of a stage's per-minute rewards.
struct RewardEntry {
    enum class Kind { Currency, ItemCount, ItemChance, AppearanceCount, AppearanceChance, Ignored };
    std::int32_t id = 0;
    Kind kind = Kind::Ignored;
    std::int64_t amount = 0;  // Currency
    std::int32_t count = 0;   // ItemCount, AppearanceCount
    float percent = 0;        // ItemChance, AppearanceChance
};
// Value of a stage: "" or "id>rest;id>rest...". Ids other than currencies, items and appearance
// parts, and modes other than "C" and "%", are kept as Ignored.
std::vector<RewardEntry> ParseRewards(const std::string& text);

// StarCondition of a stage: the seconds within which the battle must be won.
std::int32_t ParseStarCondition(const std::string& text);

// One group "id*kind>count" of a wave: kind 2 is a boss, 1 elite, anything else normal.
struct EnemyGroup {
    std::int32_t id = 0;
    std::int32_t kind = 0;
    std::int32_t count = 0;
};
// Enemys of a stage: waves joined by ";", groups of a wave joined by "/". Never empty.
std::vector<std::vector<EnemyGroup>> ParseEnemyWaves(const std::string& text);

// Normal, Elite and Boss of a stage: "name>value/..." with whole values; kinds not listed, and
// every kind of an empty text, are 0.
AttributeVector ParseEnemyAttributes(const std::string& text);

}  // namespace TextSyntax
