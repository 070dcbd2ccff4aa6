#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "DataBase/TextSyntax.h"

// How much of each count a content text may name: what one battle, one stack of items and the
// currency counters can hold. The database check refuses content past these bounds and the
// battle refuses such a stage, so that no text can keep a frame busy for minutes or wrap a
// counter. Each check throws a ContentError saying which bound was passed.
namespace ContentBounds {

// Units are scene objects; the enemy area shows ten columns of five.
constexpr std::int32_t maxEnemiesPerWave = 50;
constexpr std::size_t maxEnemyWaves = 20;

// Per minute of idling. 25 hours at 1.5 times of these still fit an item stack and a counter.
constexpr std::int64_t maxCurrencyPerMinute = 1'000'000'000'000;
constexpr std::int32_t maxItemsPerMinute = 100'000;
// An item chance above 100 % pays several pieces a minute; a part is unlocked at most once.
constexpr float maxItemPercent = 100.0f * maxItemsPerMinute;
constexpr float maxAppearancePercent = 100;

// Materials one piece decomposes into, per material.
constexpr std::int32_t maxYield = 10'000;

// One price level. Levels and amounts are small enough that interpolating between two levels
// never leaves 64 bits.
constexpr std::int32_t maxPriceLevel = 1'000'000;
constexpr std::int64_t maxCurrencyCost = 1'000'000'000'000;
constexpr std::int64_t maxItemCost = 1'000'000;

void CheckEnemyWaves(const std::vector<std::vector<TextSyntax::EnemyGroup>>& waves);
void CheckRewards(const std::vector<TextSyntax::RewardEntry>& rewards);
void CheckPrice(const std::vector<TextSyntax::PriceEntry>& yields);
void CheckUpgradePrice(const std::vector<TextSyntax::PriceLevel>& levels);

}  // namespace ContentBounds
