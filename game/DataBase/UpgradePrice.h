#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DataBase/ItemContext.h"
#include "platform/core/Object.h"

class Item;

// The cost of one level, or a running total of what was paid.
struct UpgradePrice {
    std::int32_t level = 0;
    // Indexed like CountType: profession experience, skill experience, coin.
    std::vector<std::int64_t> countPrice = std::vector<std::int64_t>(3);
    // Item costs of a parsed price level; never saved.
    std::vector<std::shared_ptr<Item>> itemPrice_List;

    void SetUpgradePrice(std::int32_t level, std::int64_t professionExp, std::int64_t skillExp,
                         std::int64_t coin, std::vector<std::shared_ptr<Item>> itemList);
    void Clear();

    // The price levels of an UpgradePrice text, in text order. Item costs are looked up in the
    // inventory's item table through `items`; unknown ids are dropped. Throws ContentError for a
    // malformed text.
    static std::vector<UpgradePrice> ParseLevels(const std::string& text,
                                                 const platform::Ref<const ItemContext>& items);
    // The cost of going from `level` to the next one, read off the straight line between the
    // neighbouring price levels; none when `level` lies outside them. Currencies only.
    static std::optional<UpgradePrice> NextLevelCost(const std::vector<UpgradePrice>& levels,
                                                     std::int32_t level);
};
