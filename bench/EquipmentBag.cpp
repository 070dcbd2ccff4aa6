/*
 * Fills a save record's bag with as many pieces as asked for, cycling through the ids of the
 * equipment rows in the order the content database lists them.
 */
#include "bench/EquipmentBag.h"

#include <memory>
#include <vector>

#include "DataBase/DataBaseID.h"
#include "Static/ItemEnum.h"
#include "platform/resources/Resources.h"

J_Data EquipmentBag(std::int64_t pieces) {
    const DataBaseID content =
        DataBaseID::LoadFile(platform::Resources::AssetFolder() / "DataBase" / "DataBaseID.json");
    std::vector<std::int32_t> kinds;
    for (const auto& row : content.ItemDB) {
        if (row->Type == static_cast<std::int32_t>(ItemEnum::Equipment)) {
            kinds.push_back(row->ID);
        }
    }
    J_Data record;
    // An empty kinds list stops the loop before the modulo could divide by zero. With 3 kinds,
    // piece 13 takes kinds[1] and level 3.
    for (std::int64_t piece = 0; piece < pieces && !kinds.empty(); ++piece) {
        const std::int32_t kind = kinds[static_cast<std::size_t>(piece) % kinds.size()];
        record.itemSave_List.push_back(std::make_shared<ItemSave>(
            kind, 1, static_cast<std::int32_t>(piece % 10), false, false));
    }
    return record;
}
