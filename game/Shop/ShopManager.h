#pragma once

#include <memory>
#include <vector>

#include "DataBase/DataBaseID.h"
#include "DataBase/Shop.h"
#include "Managers/Manager.h"
#include "platform/core/GameObject.h"

// Keeper of the shop entries. The game has no shop yet: the list stays empty, and so does the
// shop part of every save.
class ShopManager : public Manager<ShopManager> {
public:
    std::vector<std::shared_ptr<Shop>> shop_List;
    std::vector<std::shared_ptr<ShopSave>> shopSave_List;
    std::shared_ptr<const DataBaseID> dataBaseID;

    std::vector<std::shared_ptr<Shop>>& GetShopList() { return shop_List; }
    // What the next save writes: one per entry. Loaded shop saves are not carried over.
    std::vector<std::shared_ptr<ShopSave>> ShopSaves() const;

protected:
    void StartStep() override;
};
