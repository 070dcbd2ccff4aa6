#include "Bag/ItemSlot.h"

#include "Static/ItemEnum.h"

namespace {

constexpr float kCountSize = 32;

bool IsEquipment(const Item& item) {
    return item.itemType->Type == static_cast<std::int32_t>(ItemEnum::Equipment);
}

}  // namespace

void ItemSlot::SetItem(const std::shared_ptr<Item>& item, int /*num*/, const std::string& value,
                       bool showCount) {
    if (!item) {
        return;
    }
    item_ = item;
    item->slot = this;
    text_Count->fontSize = kCountSize;
    const auto colon = value.find(':');
    const std::string kind = value.substr(0, colon);
    const std::string number = colon == std::string::npos ? "" : value.substr(colon + 1);
    if (IsEquipment(*item)) {
        if (showCount && reward_Count) {
            reward_Count->fontSize = kCountSize;
            reward_Count->text = number;
            reward_Count->gameObject().SetActive(true);
        }
        text_Count->text = std::to_string(item->itemSave->Level) + "级";
    } else if (kind == "C") {
        text_Count->text = number;
    } else if (kind == "%") {
        text_Count->text = number + "%";
    }
    UpdateItem();
}

void ItemSlot::UpdateItem() {
    if (!item_) {
        return;
    }
    icon->sprite = item_->icon;
}
