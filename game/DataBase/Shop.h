/*
 * Pairs a read-only shop row with its changeable save record, both shared.
 */
#pragma once

#include <memory>

#include "DataBase/ShopSave.h"
#include "DataBase/ShopType.h"

class Shop {
public:
    std::shared_ptr<const ShopType> shopType;
    std::shared_ptr<ShopSave> shopSave;
};
