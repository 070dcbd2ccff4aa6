#pragma once

#include <string>
#include <vector>

#include "DataBase/TextSyntax.h"
#include "DataBase/UpgradePrice.h"
#include "Static/AttributeType.h"
#include "Static/ContentError.h"

// What a companion and a profession read from their row to level up: what one level adds and
// the price of each level.
struct LevelUpRules {
    AttributeVector upgradeAttributes{};
    std::vector<UpgradePrice> upgradePrices;

    // The row's Upgrade (with fractions when `fractions`) and UpgradePrice, whose item costs are
    // built through `items`. Throws ContentError placed at the row of `list` and the field.
    template <class Row>
    static LevelUpRules Read(const std::string& list, const Row& row, bool fractions,
                             const platform::Ref<const ItemContext>& items) {
        return {
            ContentError::ReadAt(list, row.ID, "Upgrade",
                                 [&] { return TextSyntax::ParseUpgrade(row.Upgrade, fractions); }),
            ContentError::ReadAt(list, row.ID, "UpgradePrice", [&] {
                return UpgradePrice::ParseLevels(row.UpgradePrice, items);
            })};
    }
};
