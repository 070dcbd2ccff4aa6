#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "DataBase/DataBaseID.h"
#include "DataBase/Item.h"
#include "DataBase/ItemContext.h"
#include "DataBase/ItemSave.h"
#include "DataBase/ItemType.h"
#include "Managers/Manager.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

// Owner of the player's items: the item rows by id and the inventory, kept sorted.
class BagManager : public Manager<BagManager> {
public:
    std::map<std::int32_t, std::shared_ptr<const ItemType>> item_Dic;
    std::vector<std::shared_ptr<Item>> item_List;
    // The save record's item list as read at start; only used to build item_List.
    std::vector<std::shared_ptr<ItemSave>> itemSave_List;
    // Saved items whose row the content lacks, kept as they were so that content bringing the
    // row back restores them.
    std::vector<std::shared_ptr<ItemSave>> unknownItemSave_List;
    std::shared_ptr<const DataBaseID> dataBaseID;
    // What the items built here ask; set by the scene builder.
    platform::Ref<const ItemContext> itemContext;
    bool isInited = false;
    bool canTellBagCount = true;
    platform::Event<> OnBagManagerChanged;

    // Well above the pieces of one kind that a 25-hour claim pays (338 from the shipped stages);
    // past it a payment would only fill the memory, so the rest is decomposed.
    static constexpr std::int32_t mostPiecesAtOnce = 1'000;

    // Adds itemSave.Count units: normal items stack (the record becomes a new stack's record),
    // equipment becomes one rolled piece per unit when the bag holds fewer than maxBagItems
    // entries, even past them; a full bag decomposes the units with a warning. Returns the
    // pieces of equipment that went into the bag.
    std::vector<std::shared_ptr<Item>> AddItem(const std::shared_ptr<ItemSave>& itemSave,
                                               bool needRemind);
    // A new piece of the row, rolled as a drop is, with the model's id, level and flags; not in
    // the inventory.
    std::shared_ptr<Item> RollPiece(const std::shared_ptr<const ItemType>& row,
                                    const ItemSave& model) const;
    // Puts a piece from RollPiece into the bag as it was rolled; a full bag decomposes it with
    // the warning.
    void AddPiece(const std::shared_ptr<Item>& piece, bool needRemind);
    // Does nothing when the item holds fewer than `count` units.
    void DecreaseItem(Item& item, std::int32_t count);
    // Adds the materials of `count` units and removes them. A worn piece is never decomposed.
    void DecomposeItem(Item& item, std::int32_t count, bool needTipShow);
    void ItemSort();
    std::vector<std::shared_ptr<Item>>& GetItemList() { return item_List; }
    const std::map<std::int32_t, std::shared_ptr<const ItemType>>& GetItemDic() const {
        return item_Dic;
    }
    // The row of an id in item_Dic, or null.
    std::shared_ptr<const ItemType> FindRow(std::int32_t id) const;
    // A preview of the row with an empty save, not in the inventory; null for an unknown id.
    std::shared_ptr<Item> GetNewItem(std::int32_t id) const;
    platform::Routine TellBagCountDelay(int sec);

    // What the next save writes: the inventory in its order, then the unknown items.
    std::vector<std::shared_ptr<ItemSave>> ItemSaves() const;

protected:
    void StartStep() override;

private:
    // The last item built or found, for the gain tip, and how many units went in.
    struct Added {
        std::shared_ptr<Item> last;
        std::int32_t count = 0;
    };

    bool IsFull() const;
    void Tell(const Added& added, bool needRemind);

    void FillItemDic();
    void BuildInventory();
    void SortItems();
    void SortAndTell();
    std::vector<std::shared_ptr<Item>> AddEquipment(const std::shared_ptr<const ItemType>& row,
                                                    const std::shared_ptr<ItemSave>& itemSave);
    Added AddNormalItem(const std::shared_ptr<const ItemType>& row,
                        const std::shared_ptr<ItemSave>& itemSave);
    void WarnIfAlmostFull();
    void DecomposeOverflow(const std::shared_ptr<const ItemType>& row, const ItemSave& model,
                           std::int32_t count);
};
