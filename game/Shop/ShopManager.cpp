#include "Shop/ShopManager.h"

#include "Managers/GameManager.h"

void ShopManager::Awake() {
    if (instance && instance.get() != this) {
        platform::Destroy(gameObject());
        return;
    }
    instance = this;
}

void ShopManager::Start() {
    auto& game = *GameManager::instance;
    dataBaseID = &game.dataBaseID;
    shopSave_List = game.globalData.shopSave_List;
}
