/*
 * Turns price texts into cost records and works out the cost of levels lying between two listed
 * ones. ParseLevels sorts each parsed cost into the currency amounts or the item list, and its
 * result is what NextLevelCost interpolates over. The two setters overwrite a record in place.
 */
#include "DataBase/UpgradePrice.h"

#include <utility>

#include "DataBase/Item.h"
#include "DataBase/TextSyntax.h"
#include "Static/ContentError.h"
#include "Static/Saturating.h"

namespace {

// Keys 0..2 of a cost are currencies; every other key is an item id.
constexpr std::int32_t currencyCount = 3;

// Returns null when there is no context or the id has no row, and ParseLevels then leaves that
// cost out. Otherwise the item gets a fresh save of its own, apart from any owned stack, with the
// amount narrowed to the 32-bit Count.
std::shared_ptr<Item> ItemCost(const platform::Ref<const ItemContext>& items, std::int32_t id,
                               std::int64_t amount) {
    if (!items) {
        return nullptr;
    }
    auto type = items->FindItemType(id);
    if (!type) {
        return nullptr;
    }
    auto save = std::make_shared<ItemSave>();
    save->ID = id;
    save->Count = SaturatingNarrow<std::int32_t>(amount);
    return std::make_shared<Item>(items, std::move(type), std::move(save));
}

// Multiplies before dividing so the fraction isn't lost: from 100 to 200 with step 3 of span 10
// gives 100 + 300 / 10 = 130. The division truncates toward zero. Each operation is checked
// because signed overflow is undefined; span must not be zero.
std::int64_t Interpolate(std::int64_t from, std::int64_t to, std::int64_t step, std::int64_t span) {
    std::int64_t rise = 0;
    std::int64_t scaled = 0;
    std::int64_t result = 0;
    if (__builtin_sub_overflow(to, from, &rise) || __builtin_mul_overflow(rise, step, &scaled) ||
        __builtin_add_overflow(from, scaled / span, &result)) {
        throw ContentError("an upgrade cost does not fit in 64 bits");
    }
    return result;
}

}  // namespace

void UpgradePrice::SetUpgradePrice(std::int32_t level, std::int64_t professionExp,
                                   std::int64_t skillExp, std::int64_t coin,
                                   std::vector<std::shared_ptr<Item>> itemList) {
    this->level = level;
    countPrice = {professionExp, skillExp, coin};
    itemPrice_List = std::move(itemList);
}

// Leaves level as it was; only the amounts and items are reset.
void UpgradePrice::Clear() {
    countPrice = {0, 0, 0};
    itemPrice_List = {};
}

std::vector<UpgradePrice> UpgradePrice::ParseLevels(const std::string& text,
                                                    const platform::Ref<const ItemContext>& items) {
    std::vector<UpgradePrice> levels;
    for (const TextSyntax::PriceLevel& parsed : TextSyntax::ParseUpgradePrice(text)) {
        UpgradePrice price;
        price.level = parsed.level;
        for (const TextSyntax::CostEntry& cost : parsed.costs) {
            if (cost.key >= 0 && cost.key < currencyCount) {
                // A repeated currency key overwrites the earlier amount, whereas a repeated item
                // id adds a second entry.
                price.countPrice[static_cast<std::size_t>(cost.key)] = cost.amount;
            } else if (auto item = ItemCost(items, cost.key, cost.amount)) {
                price.itemPrice_List.push_back(std::move(item));
            }
        }
        levels.push_back(std::move(price));
    }
    return levels;
}

std::optional<UpgradePrice> UpgradePrice::NextLevelCost(const std::vector<UpgradePrice>& levels,
                                                        std::int32_t level) {
    for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
        const UpgradePrice& low = levels[i];
        const UpgradePrice& high = levels[i + 1];
        // The upper level belongs to the next pair, so the last listed level has no cost. Passing
        // this test also means high.level exceeds low.level, which keeps span positive. The levels
        // are expected in ascending order; the first matching pair wins.
        if (level < low.level || level >= high.level) {
            continue;
        }
        // Widened before subtracting, so distant levels can't overflow 32 bits.
        const std::int64_t step = static_cast<std::int64_t>(level) - low.level;
        const std::int64_t span = static_cast<std::int64_t>(high.level) - low.level;
        UpgradePrice cost;
        for (std::size_t k = 0; k < cost.countPrice.size(); ++k) {
            // countPrice is an open vector: missing amounts count as zero.
            const std::int64_t from = k < low.countPrice.size() ? low.countPrice[k] : 0;
            const std::int64_t to = k < high.countPrice.size() ? high.countPrice[k] : 0;
            cost.countPrice[k] = Interpolate(from, to, step, span);
        }
        return cost;
    }
    return std::nullopt;
}
