/*
 * Turns saved item records into the sorted inventory and applies gains, losses and decompositions
 * to it. At start the content rows are indexed by id and the saved records are paired with them;
 * after that, units come in through AddItem or AddPiece and leave through DecreaseItem or
 * DecomposeItem. Decomposing pays its materials by calling AddItem, and a full bag makes AddItem
 * decompose, so the two call each other. A change of the list is followed by a sort and, once the
 * start is over, by the event that listeners redraw from.
 */
#include "Bag/BagManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Bag/ItemSlot.h"
#include "Managers/GameManager.h"
#include "Managers/RemindManager.h"
#include "Managers/SaveClaim.h"
#include "Static/ContentError.h"
#include "Static/ItemEnum.h"
#include "Static/Settings.h"

namespace {

const char* const kAddItemError = "添加物品错误";

// Counts are added or multiplied in 64 bits and brought back here: 2,000,000,000 + 500,000,000
// becomes 2,147,483,647 instead of overflowing, and a negative result becomes 0.
std::int32_t Saturate(std::int64_t count) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(count, 0, std::numeric_limits<std::int32_t>::max()));
}

std::string BagFullText() {
    return "背包物品已达" + std::to_string(Settings::maxBagItems) + "数量上限，溢出装备已分解。";
}

std::string BagAlmostFullText() {
    return "背包物品即将达到" + std::to_string(Settings::maxBagItems) + "数量上限";
}

void Warn(const std::string& text) {
    if (const auto remind = RemindManager::instance) {
        remind->ErrorWarning(text);
    }
}

bool Is(const ItemType& row, ItemEnum type) {
    return row.Type == static_cast<std::int32_t>(type);
}

}  // namespace

// The order matters: FindRow needs item_Dic before saves can be paired with rows, and isInited
// goes up last because SortAndTell raises no event until then.
void BagManager::StartStep() {
    auto& game = *GameManager::instance;
    dataBaseID = game.dataBaseID;
    itemSave_List = game.globalData.itemSave_List;
    FillItemDic();
    BuildInventory();
    SortItems();
    isInited = true;
}

void BagManager::FillItemDic() {
    for (const auto& row : dataBaseID->ItemDB) {
        // emplace leaves an existing entry alone and reports false, which is how a repeated id is
        // caught.
        if (!item_Dic.emplace(row->ID, row).second) {
            throw ContentError("ItemDB", std::to_string(row->ID), "ID", "the id appears twice");
        }
    }
}

void BagManager::BuildInventory() {
    for (const auto& save : itemSave_List) {
        if (!save) {
            continue;
        }
        if (const auto row = FindRow(save->ID)) {
            item_List.push_back(std::make_shared<Item>(itemContext, row, save));
        } else {
            unknownItemSave_List.push_back(save);
        }
    }
    // One notice for the whole save: the player cannot act on each item.
    if (!unknownItemSave_List.empty()) {
        Warn(kAddItemError);
    }
}

std::shared_ptr<const ItemType> BagManager::FindRow(std::int32_t id) const {
    const auto found = item_Dic.find(id);
    return found == item_Dic.end() ? nullptr : found->second;
}

// The record passed in may be changed on the way: isNew is set, and a normal item also loses its
// Level and isEquiped. A null record or a count below 1 is ignored silently, while an unknown id
// warns. A row that is neither equipment nor a normal item adds nothing but still leads to the
// sort and the event.
std::vector<std::shared_ptr<Item>> BagManager::AddItem(const std::shared_ptr<ItemSave>& itemSave,
                                                       bool needRemind) {
    if (!itemSave || itemSave->Count < 1) {
        return {};
    }
    const auto row = FindRow(itemSave->ID);
    if (!row) {
        Warn(kAddItemError);
        return {};
    }
    std::vector<std::shared_ptr<Item>> pieces;
    Added added;
    if (Is(*row, ItemEnum::Equipment)) {
        pieces = AddEquipment(row, itemSave);
        if (pieces.empty()) {
            return pieces;  // everything went to the decomposition
        }
        // The tip counts only the pieces kept, not the overflow that was decomposed.
        added = {pieces.back(), static_cast<std::int32_t>(pieces.size())};
    } else if (Is(*row, ItemEnum::NormalItem)) {
        added = AddNormalItem(row, itemSave);
    }
    Tell(added, needRemind);
    return pieces;
}

std::shared_ptr<Item> BagManager::RollPiece(const std::shared_ptr<const ItemType>& row,
                                            const ItemSave& model) const {
    auto piece = std::make_shared<ItemSave>();
    piece->SetItemSave(model, 1, true, row->AppearanceType);
    return std::make_shared<Item>(itemContext, row, std::move(piece));
}

void BagManager::AddPiece(const std::shared_ptr<Item>& piece, bool needRemind) {
    if (IsFull()) {
        Warn(BagFullText());
        // The piece is not in item_List, so this pays its materials and merely takes its own count
        // to 0.
        DecomposeItem(*piece, piece->itemSave->Count, true);
        return;
    }
    WarnIfAlmostFull();
    piece->itemSave->isNew = true;
    item_List.push_back(piece);
    Tell({piece, 1}, needRemind);
}

// Entries are counted, not units: a stack of 500 normal items takes one place, like a single piece
// of equipment.
bool BagManager::IsFull() const {
    return item_List.size() >= static_cast<std::size_t>(Settings::maxBagItems);
}

void BagManager::Tell(const Added& added, bool needRemind) {
    SortAndTell();
    const auto remind = RemindManager::instance;
    // A null `last` means nothing went in; that drops the tip but not the sort and the event
    // above.
    if (needRemind && added.last && remind) {
        remind->GetItemTipShow(added.last->icon, added.count, false);
    }
}

std::vector<std::shared_ptr<Item>> BagManager::AddEquipment(
    const std::shared_ptr<const ItemType>& row, const std::shared_ptr<ItemSave>& itemSave) {
    if (IsFull()) {
        Warn(BagFullText());
        DecomposeOverflow(row, *itemSave, itemSave->Count);
        return {};
    }
    WarnIfAlmostFull();
    // Set before rolling, because RollPiece passes the model's flags on to the pieces.
    itemSave->isNew = true;
    // Capacity is checked once per addition, so the one that crosses it is kept whole.
    const std::int32_t kept = std::min(itemSave->Count, mostPiecesAtOnce);
    std::vector<std::shared_ptr<Item>> pieces;
    while (static_cast<std::int32_t>(pieces.size()) < kept) {
        pieces.push_back(RollPiece(row, *itemSave));
        item_List.push_back(pieces.back());
    }
    // With a Count of 1,200, 1,000 pieces are rolled and 200 are decomposed.
    if (const std::int32_t overflow = itemSave->Count - kept; overflow > 0) {
        Warn(BagFullText());
        DecomposeOverflow(row, *itemSave, overflow);
    }
    return pieces;
}

// The notice starts four entries below the limit; a limit of 100, say, would start it at 96.
// canTellBagCount goes down here and TellBagCountDelay raises it again after 60 seconds, so a run
// of drops does not repeat the notice.
void BagManager::WarnIfAlmostFull() {
    if (item_List.size() < static_cast<std::size_t>(Settings::maxBagItems - 4) ||
        !canTellBagCount) {
        return;
    }
    if (const auto remind = RemindManager::instance) {
        remind->PanelDetermineShow(BagAlmostFullText(), [](bool) {});
    }
    canTellBagCount = false;
    StartCoroutine(TellBagCountDelay(60));
}

void BagManager::DecomposeOverflow(const std::shared_ptr<const ItemType>& row,
                                   const ItemSave& model, std::int32_t count) {
    // Never in the bag and never rolled: it only carries the row's yield.
    auto save = std::make_shared<ItemSave>(model);
    save->Count = count;
    // The flag may have come with the model, and DecomposeItem refuses a worn piece.
    save->isEquiped = false;
    Item arriving(itemContext, row, std::move(save));
    DecomposeItem(arriving, count, true);
}

// The bag limit is not checked here: a normal item goes in even when the bag is full, so the
// materials of a decomposed overflow still find a place.
BagManager::Added BagManager::AddNormalItem(const std::shared_ptr<const ItemType>& row,
                                            const std::shared_ptr<ItemSave>& itemSave) {
    itemSave->isEquiped = false;
    itemSave->Level = 0;
    const auto stack = std::find_if(item_List.begin(), item_List.end(), [&](const auto& item) {
        return item->itemSave->ID == itemSave->ID;
    });
    if (stack != item_List.end()) {
        itemSave->isNew = false;
        ItemSave& held = *(*stack)->itemSave;
        held.Count = Saturate(static_cast<std::int64_t>(held.Count) + itemSave->Count);
        // The incoming record stays outside the inventory; only the held one grew. The count
        // returned is the gain, not the stack's total.
        return {*stack, itemSave->Count};
    }
    itemSave->isNew = true;
    item_List.push_back(std::make_shared<Item>(itemContext, row, itemSave));
    return {item_List.back(), itemSave->Count};
}

void BagManager::DecreaseItem(Item& item, std::int32_t count) {
    ItemSave& save = *item.itemSave;
    if (count < 1 || save.Count < count) {
        return;
    }
    save.Count -= count;
    if (save.Count > 0) {
        return;
    }
    // Compared by address, because several pieces can share an id. An item that was never in the
    // bag matches nothing.
    std::erase_if(item_List, [&](const auto& held) { return held.get() == &item; });
    if (item.slot) {
        item.slot->gameObject().SetActive(false);
    }
    SortAndTell();
}

void BagManager::DecomposeItem(Item& item, std::int32_t count, bool needTipShow) {
    if (count < 1 || item.itemSave->Count < count || item.itemSave->isEquiped) {
        return;
    }
    // Removing the last unit frees the item; keep it until the notice has been shown.
    std::shared_ptr<Item> keep;
    for (const auto& held : item_List) {
        if (held.get() == &item) {
            keep = held;
        }
    }
    // An item with an empty Price pays no materials, but its units are still removed.
    if (!item.itemType->Price.empty()) {
        for (const auto& material : item.decomposeItem_List) {
            // 3 units of an item that yields 40 of a material pay 120 of it.
            const std::int64_t units = static_cast<std::int64_t>(count) * material->itemSave->Count;
            AddItem(std::make_shared<ItemSave>(material->itemSave->ID, Saturate(units), 0, false,
                                               false),
                    needTipShow);
        }
    }
    DecreaseItem(item, count);
    const auto remind = RemindManager::instance;
    if (needTipShow && remind) {
        remind->TipShow("[" + item.itemType->Name + "]X" + std::to_string(count) + "已分解", false,
                        true);
    }
}

void BagManager::SortItems() {
    // Stable, so that items equal in every key keep their saved order across restarts.
    std::stable_sort(item_List.begin(), item_List.end(),
                     [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
}

// Unlike SortAndTell, this raises the event even before the start is over.
void BagManager::ItemSort() {
    SortItems();
    OnBagManagerChanged.Raise();
}

void BagManager::SortAndTell() {
    SortItems();
    if (isInited) {
        OnBagManagerChanged.Raise();
    }
}

std::shared_ptr<Item> BagManager::GetNewItem(std::int32_t id) const {
    const auto row = FindRow(id);
    if (!row) {
        return nullptr;
    }
    auto save = std::make_shared<ItemSave>();
    save->ID = id;
    return std::make_shared<Item>(itemContext, row, std::move(save));
}

platform::Routine BagManager::TellBagCountDelay(int sec) {
    co_await platform::WaitForSecondsRealtime{static_cast<float>(sec)};
    canTellBagCount = true;
}

std::vector<std::shared_ptr<ItemSave>> BagManager::ItemSaves() const {
    return SavesToWrite(item_List, &Item::itemSave, unknownItemSave_List);
}
