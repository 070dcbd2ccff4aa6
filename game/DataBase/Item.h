#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "DataBase/ItemContext.h"
#include "DataBase/ItemSave.h"
#include "DataBase/ItemType.h"
#include "DataBase/SpriteRef.h"
#include "Static/AppearanceEnum.h"
#include "platform/core/Object.h"

class ItemSlot;

// A database row joined with its saved state: a stack of a normal item or one piece.
class Item {
public:
    std::shared_ptr<const ItemType> itemType;
    std::shared_ptr<ItemSave> itemSave;
    SpriteRef icon;
    AppearanceEnum appearanceEnum = AppearanceEnum::None;
    std::int64_t power = 0;
    // The screens' slots showing this item; empty when none or when the slot is gone.
    platform::Ref<ItemSlot> slot;
    platform::Ref<ItemSlot> decomposeSlot;
    std::vector<std::shared_ptr<Item>> decomposeItem_List;
    // The scene's managers as far as items need them.
    platform::Ref<const ItemContext> context;

    // Throws ContentError for an equipment row without a valid kind or with a malformed Price.
    Item(platform::Ref<const ItemContext> context, std::shared_ptr<const ItemType> itemType,
         std::shared_ptr<ItemSave> itemSave);

    void PowerCal();
    void DecomposeItemListInit();
    // Negative when this item comes first in the inventory.
    int CompareTo(const Item& other) const;

private:
    enum class Purpose { Owned, Preview };
    Item(platform::Ref<const ItemContext> context, std::shared_ptr<const ItemType> itemType,
         std::shared_ptr<ItemSave> itemSave, Purpose purpose);

    std::string IconCategory() const;
};
