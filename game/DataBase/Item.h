#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "DataBase/ItemContext.h"
#include "DataBase/ItemSave.h"
#include "DataBase/ItemType.h"
#include "DataBase/SpriteRef.h"
#include "Static/AppearanceEnum.h"

class ItemSlot;

// A database row joined with its saved state: a stack of a normal item or one piece.
class Item {
public:
    std::shared_ptr<const ItemType> itemType;
    std::shared_ptr<ItemSave> itemSave;
    SpriteRef icon;
    AppearanceEnum appearanceEnum = AppearanceEnum::None;
    std::int64_t power = 0;
    // The screens' slots showing this item; not owned, null when none.
    ItemSlot* slot = nullptr;
    ItemSlot* decomposeSlot = nullptr;
    std::vector<std::shared_ptr<Item>> decomposeItem_List;

    // Throws ContentError for an equipment row without a valid kind or with a malformed Price.
    Item(std::shared_ptr<const ItemType> itemType, std::shared_ptr<ItemSave> itemSave);

    void PowerCal();
    void DecomposeItemListInit();
    // Negative when this item comes first in the inventory.
    int CompareTo(const Item& other) const;

    // Filled by the managers as they start; shared by every item.
    static ItemContext context;

private:
    enum class Purpose { Owned, Preview };
    Item(std::shared_ptr<const ItemType> itemType, std::shared_ptr<ItemSave> itemSave,
         Purpose purpose);

    std::string IconCategory() const;
};
