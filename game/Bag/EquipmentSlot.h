#pragma once

#include <cstdint>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

class CharacterEquipmet;
class ItemPanel;

namespace platform {
class Button;
class Image;
}  // namespace platform

// One of the hero's six equipment slots: the worn piece's icon or a placeholder, and for the
// off hand a cover while a two-handed weapon is worn.
class EquipmentSlot : public platform::Behaviour {
public:
    static constexpr const char* placeholderName = "Icon";
    static constexpr const char* equipIconName = "EquipIcon";
    static constexpr const char* blockName = "Block";
    static constexpr const char* unEquipButtonName = "Button";

    std::int32_t index = 0;
    platform::Ref<platform::GameObject> icon;
    platform::Ref<platform::Image> equipIcon;
    platform::Ref<platform::GameObject> block;
    // Handed over by the builder, with the item panel: the hero's fighter is hidden between
    // battles.
    platform::Ref<CharacterEquipmet> characterEquipmet;
    platform::Ref<platform::Button> slotButton;
    platform::Ref<platform::Button> unEquipButton;
    platform::Ref<ItemPanel> itemPanel;

    void OnEquipmentSlotClick();
    void OnUnEquipClick();
    void OnCharacterEquipmetChanged(std::int32_t changed);

protected:
    void Awake() override;

private:
    void ShowWorn();
    void ShowCover(bool covered);

    platform::Subscription equipmentChanged_;
};
