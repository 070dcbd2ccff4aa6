#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "DataBase/Item.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class BagPanel;
class ItemPanel;

// One item shown as a tile, in the bag, in a reward preview or in the multiple-decompose panel.
class ItemSlot : public platform::Behaviour {
public:
    // The template every grid of items fills itself from.
    static constexpr const char* prefab = "Prefabs/ItemSlot";

    enum Mode : std::int32_t { Bag = 0, Reward = 1, Decompose = 2 };

    // Set by the bag screen that makes the slot; a reward preview has neither.
    platform::Ref<ItemPanel> itemPanel;
    platform::Ref<BagPanel> bagPanel;
    // The item's name along the top edge, so a player (and a play script) tells tiles apart.
    platform::Ref<platform::Text> text_Name;
    platform::Ref<platform::Text> text_Count;
    // The number of pieces of a rewarded equipment, whose main text shows its level.
    platform::Ref<platform::Text> reward_Count;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Image> frame;
    platform::Ref<platform::Image> back;
    platform::Ref<platform::GameObject> redDot;
    platform::Ref<platform::GameObject> isEquip;
    platform::Ref<platform::GameObject> focus;
    std::int32_t num = Bag;

    // Each form leaves the slot as it was when given no item.
    void SetItem(const std::shared_ptr<Item>& item);
    void SetItem(const std::shared_ptr<Item>& item, std::int32_t mode);
    // `value` is "C:count" or "%:chance".
    void SetItem(const std::shared_ptr<Item>& item, std::int32_t mode, const std::string& value,
                 bool showCount);
    void UpdateItem();
    std::shared_ptr<Item> GetItem() const { return item_; }
    void ClearItem() { item_.reset(); }
    void ItemDecomposeSelect();
    void OnItemSlotClick();
    void OnPowerManagerChanged();

protected:
    void Awake() override;

private:
    void Keep(const std::shared_ptr<Item>& item, std::int32_t mode);
    std::string LevelText() const;
    void ShowQuality();

    std::shared_ptr<Item> item_;
    platform::Subscription powerChanged_;
};
