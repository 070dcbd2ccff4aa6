#include "Shop/ShopManager.h"

#include "Managers/GameManager.h"
#include "Managers/ManagerInstance.h"

void ShopManager::Awake() {
    BecomeInstance(instance, *this);
}

void ShopManager::Start() {
    auto& game = *GameManager::instance;
    dataBaseID = &game.dataBaseID;
    shopSave_List = game.globalData.shopSave_List;
}
