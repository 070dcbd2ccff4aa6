#include "DataBase/UpgradePrice.h"

#include <utility>

void UpgradePrice::SetUpgradePrice(std::int32_t level, std::int64_t professionExp,
                                   std::int64_t skillExp, std::int64_t coin,
                                   std::vector<std::shared_ptr<Item>> itemList) {
    this->level = level;
    countPrice = {professionExp, skillExp, coin};
    itemPrice_List = std::move(itemList);
}

void UpgradePrice::Clear() {
    countPrice = {0, 0, 0};
    itemPrice_List = {};
}
