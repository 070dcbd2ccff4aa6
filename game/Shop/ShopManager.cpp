/*
 * Takes the database and loaded shop saves from GameManager, which must exist by StartStep;
 * ShopSaves collects from the runtime entries alone.
 */
#include "Shop/ShopManager.h"

#include "Managers/GameManager.h"
#include "Managers/SaveClaim.h"

void ShopManager::StartStep() {
    auto& game = *GameManager::instance;
    dataBaseID = game.dataBaseID;
    shopSave_List = game.globalData.shopSave_List;
}

std::vector<std::shared_ptr<ShopSave>> ShopManager::ShopSaves() const {
    return SavesToWrite(shop_List, &Shop::shopSave, {});
}
