#pragma once

#include <memory>
#include <string>

#include "DataBase/Item.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One item shown in a grid. Only the reward form (a stage's or the offline reward's preview) is
// built so far.
class ItemSlot : public platform::Behaviour {
public:
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> text_Count;
    // The number of pieces of a rewarded equipment, whose main text shows its level.
    platform::Ref<platform::Text> reward_Count;

    // Reward form: `value` is "C:count" or "%:chance". A null item leaves the slot as it was.
    void SetItem(const std::shared_ptr<Item>& item, int num, const std::string& value,
                 bool showCount);
    void UpdateItem();
    std::shared_ptr<Item> GetItem() const { return item_; }

private:
    std::shared_ptr<Item> item_;
};
