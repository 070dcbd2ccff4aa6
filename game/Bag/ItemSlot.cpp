/*
 * Draws one item as a tile and reacts to clicks according to the mode in num. Each SetItem stores
 * item and mode through Keep, links the item back to the tile and then calls UpdateItem, which
 * reads both. Bag tiles open the item panel, Decompose tiles report selection to the bag panel,
 * and Reward tiles ignore clicks. Every tile also recalculates its equipment's power when the
 * power manager reports a change.
 */
#include "Bag/ItemSlot.h"

#include "Bag/BagPanel.h"
#include "Bag/ItemPanel.h"
#include "Bag/ItemQuality.h"
#include "Managers/PowerManager.h"
#include "Static/ItemEnum.h"
#include "Static/Look.h"
#include "platform/resources/Resources.h"

namespace {

constexpr float kDecomposeScale = 0.95f;

bool IsEquipment(const Item& item) {
    return item.itemType->Type == static_cast<std::int32_t>(ItemEnum::Equipment);
}

}  // namespace

void ItemSlot::Awake() {
    // Starts hidden; the reward overload of SetItem shows it, so that call has to come after
    // Awake.
    if (reward_Count) {
        reward_Count->gameObject().SetActive(false);
    }
    if (const auto power = PowerManager::instance) {
        platform::Ref<ItemSlot> self = this;
        powerChanged_ = power->OnPowerManagerChanged.Subscribe([self] {
            if (self) {
                self->OnPowerManagerChanged();
            }
        });
    }
}

void ItemSlot::Keep(const std::shared_ptr<Item>& item, std::int32_t mode) {
    num = mode;
    item_ = item;
}

void ItemSlot::SetItem(const std::shared_ptr<Item>& item) {
    if (!item) {
        return;
    }
    Keep(item, Bag);
    item->slot = this;
    UpdateItem();
}

void ItemSlot::SetItem(const std::shared_ptr<Item>& item, std::int32_t mode) {
    if (!item) {
        return;
    }
    gameObject().transform.localScale = {kDecomposeScale, kDecomposeScale, 1};
    Keep(item, mode);
    // A separate link from slot, so an item can have a bag tile and a decompose tile at once
    // without either overwriting the other.
    item->decomposeSlot = this;
    text_Count->fontSize = Look::countSize;
    // The focus mark doubles as the selected state that OnItemSlotClick reads, so a refilled tile
    // starts unselected.
    focus->SetActive(false);
    UpdateItem();
}

void ItemSlot::SetItem(const std::shared_ptr<Item>& item, std::int32_t mode,
                       const std::string& value, bool showCount) {
    if (!item) {
        return;
    }
    Keep(item, mode);
    item->slot = this;
    text_Count->fontSize = Look::countSize;
    // Splits value at the first colon: "C:25" shows "25" and "%:5" shows "5%". Without a colon the
    // whole text is the kind and the number is empty.
    const auto colon = value.find(':');
    const std::string kind = value.substr(0, colon);
    const std::string number = colon == std::string::npos ? "" : value.substr(colon + 1);
    if (mode == Reward) {
        if (item->itemType->Type == static_cast<std::int32_t>(ItemEnum::NormalItem)) {
            if (kind == "C") {
                text_Count->text = number;
            } else if (kind == "%") {
                text_Count->text = number + "%";
            }
            UpdateItem();
            return;
        }
        // The level written below takes text_Count, so the number of an equipment reward needs its
        // own label.
        if (IsEquipment(*item) && showCount) {
            reward_Count->fontSize = Look::countSize;
            reward_Count->text = number;
            reward_Count->gameObject().SetActive(true);
        }
        text_Count->text = LevelText();
    }
    UpdateItem();
}

// Reads item_ without a test, so Keep must have stored an item first.
std::string ItemSlot::LevelText() const {
    return std::to_string(item_->itemSave->Level) + "级";
}

void ItemSlot::UpdateItem() {
    if (!item_) {
        return;
    }
    icon->sprite = item_->icon;
    text_Name->text = item_->itemType->Name;
    // Reward tiles match neither branch, which is why the text SetItem wrote before calling
    // UpdateItem survives.
    if (num == Decompose && IsEquipment(*item_)) {
        text_Count->text = LevelText();
    } else if (num == Bag) {
        if (IsEquipment(*item_)) {
            text_Count->text = LevelText();
        } else {
            const std::int32_t count = item_->itemSave->Count;
            text_Count->text = count == 1 ? "" : std::to_string(count);
        }
    }
    redDot->SetActive(item_->itemSave->isNew);
    isEquip->SetActive(item_->itemSave->isEquiped);
    ShowQuality();
    OnPowerManagerChanged();
}

void ItemSlot::ShowQuality() {
    if (const auto quality = ItemQuality::Of(item_->itemType->Status)) {
        frame->sprite = platform::Resources::LoadSprite(quality->frame);
        back->color = quality->back;
    }
}

// Recalculates the item's power and changes no widget of the tile; materials are passed over.
void ItemSlot::OnPowerManagerChanged() {
    if (item_ && IsEquipment(*item_)) {
        item_->PowerCal();
    }
}

void ItemSlot::OnItemSlotClick() {
    if (!item_) {
        return;
    }
    if (num == Decompose) {
        if (!bagPanel) {
            return;
        }
        // A click toggles: the mark is switched first, then the bag panel is told to add or drop
        // the item. Without a bag panel the mark stays unchanged.
        if (focus->activeSelf()) {
            focus->SetActive(false);
            bagPanel->ItemSlotDecomposeCancelClick(item_);
        } else {
            focus->SetActive(true);
            bagPanel->ItemSlotDecomposeClick(item_);
        }
    } else if (num == Bag) {
        // Cleared in the save data as well as on the tile, or the next UpdateItem would bring the
        // red dot back.
        item_->itemSave->isNew = false;
        redDot->SetActive(false);
        if (itemPanel) {
            itemPanel->Open(item_);
        }
    }
}

// Unlike a click this only selects. It does not test the mark, so calling it on a selected tile
// reports the item to the bag panel again.
void ItemSlot::ItemDecomposeSelect() {
    if (item_ && num == Decompose && bagPanel) {
        focus->SetActive(true);
        bagPanel->ItemSlotDecomposeClick(item_);
    }
}
