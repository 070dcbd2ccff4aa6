/*
 * Holds parsed content against the limits of the header. Each check walks its entries and throws a
 * ContentError at the first value out of range, so a caller learns of one problem per call. The
 * checks look at amounts only; whether an id exists is for the caller to find out.
 */
#include "DataBase/ContentBounds.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "Static/ContentError.h"

namespace ContentBounds {

namespace {

template <typename Number>
std::string Text(Number value) {
    if constexpr (std::is_floating_point_v<Number>) {
        std::string text = std::to_string(value);
        // to_string writes six decimals: 12.5 arrives as "12.500000" and becomes "12.5", while 100
        // becomes "100." and then loses its point.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
        return text;
    } else {
        return std::to_string(value);
    }
}

template <typename Number>
void Within(Number value, Number low, Number high, const std::string& what) {
    // Both ends are allowed. Written as a negated "inside" test so that NaN, which fails both
    // comparisons, is refused too.
    if (!(value >= low && value <= high)) {
        throw ContentError(what + " " + Text(value) + " lies outside " + Text(low) + " to " +
                           Text(high));
    }
}

}  // namespace

void CheckEnemyWaves(const std::vector<std::vector<TextSyntax::EnemyGroup>>& waves) {
    if (waves.size() > maxEnemyWaves) {
        throw ContentError(std::to_string(waves.size()) + " waves are more than the " +
                           std::to_string(maxEnemyWaves) + " a stage may have");
    }
    for (std::size_t w = 0; w < waves.size(); ++w) {
        // A group of no units creates nothing.
        std::int64_t units = 0;
        for (const auto& group : waves[w]) {
            // A negative count adds nothing and cannot offset another group: 60 and -20 count as
            // 60 and are refused. The 64-bit sum keeps large counts from overflowing.
            units += std::max(group.count, 0);
        }
        if (units > maxEnemiesPerWave) {
            throw ContentError("wave " + std::to_string(w + 1) + " has " + std::to_string(units) +
                               " enemies, more than the " + std::to_string(maxEnemiesPerWave) +
                               " a wave may have");
        }
    }
}

void CheckRewards(const std::vector<TextSyntax::RewardEntry>& rewards) {
    using Kind = TextSyntax::RewardEntry::Kind;
    for (const auto& reward : rewards) {
        const std::string what = "the reward of " + std::to_string(reward.id);
        switch (reward.kind) {
            case Kind::Currency:
                Within<std::int64_t>(reward.amount, 0, maxCurrencyPerMinute, what);
                break;
            case Kind::ItemCount:
            case Kind::AppearanceCount:
                Within<std::int32_t>(reward.count, 0, maxItemsPerMinute, what);
                break;
            case Kind::ItemChance:
                // The two chances have different limits: 250 percent is fine for an item but not
                // for an appearance part.
                Within<float>(reward.percent, 0, maxItemPercent, what + " in percent");
                break;
            case Kind::AppearanceChance:
                Within<float>(reward.percent, 0, maxAppearancePercent, what + " in percent");
                break;
            case Kind::Ignored:
                break;
        }
    }
}

void CheckPrice(const std::vector<TextSyntax::PriceEntry>& yields) {
    for (const auto& entry : yields) {
        // Starts at 1, so unlike a reward a yield of 0 is refused.
        Within<std::int32_t>(entry.count, 1, maxYield, "the yield of " + std::to_string(entry.id));
    }
}

void CheckUpgradePrice(const std::vector<TextSyntax::PriceLevel>& levels) {
    for (const auto& level : levels) {
        Within<std::int32_t>(level.level, 0, maxPriceLevel, "price level");
        for (const auto& cost : level.costs) {
            // Keys 0 to 2 are currencies and may cost far more than items: 5,000,000 passes for
            // key 1 but not for an item id.
            const bool currency = cost.key >= 0 && cost.key <= 2;
            Within<std::int64_t>(cost.amount, 0, currency ? maxCurrencyCost : maxItemCost,
                                 "the cost of " + std::to_string(cost.key) + " at level " +
                                     std::to_string(level.level));
        }
    }
}

}  // namespace ContentBounds
