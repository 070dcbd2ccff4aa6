/*
 * Shows what the hero wears in one place and passes clicks on to the item panel or the hero's
 * equipment. Clicks never redraw the worn icon: the slot repaints when the equipment's change
 * event names its index. The off hand also follows main-hand changes, because a two-handed weapon
 * covers it.
 */
#include "Bag/EquipmentSlot.h"

#include "Bag/ItemPanel.h"
#include "Character/CharacterEquipmet.h"
#include "Static/AppearanceEnum.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

// The listener holds a Ref and tests it on each click, so it does nothing once the slot is gone.
template <class Handler>
void Bind(platform::Button& button, EquipmentSlot& slot, Handler handler) {
    platform::Ref<EquipmentSlot> self = &slot;
    button.AddListener([self, handler] {
        if (self) {
            (self.get()->*handler)();
        }
    });
}

}  // namespace

// index and characterEquipmet must be set before this runs: both are read here, and the
// subscription is not tried again later.
void EquipmentSlot::Awake() {
    slotButton = gameObject().GetComponent<platform::Button>();
    Bind(*slotButton, *this, &EquipmentSlot::OnEquipmentSlotClick);
    if (platform::GameObject* child = gameObject().Find(unEquipButtonName)) {
        unEquipButton = child->GetComponent<platform::Button>();
        Bind(*unEquipButton, *this, &EquipmentSlot::OnUnEquipClick);
        child->SetActive(false);
    }
    // Only the off hand looks up a cover, so block stays empty in the other slots and must not be
    // used there.
    if (index == CharacterEquipmet::OffHand) {
        block = gameObject().Find(blockName);
        block->SetActive(false);
    }
    icon = gameObject().Find(placeholderName);
    equipIcon = gameObject().Child(equipIconName).GetComponent<platform::Image>();
    equipIcon->sprite = nullptr;
    equipIcon->gameObject().SetActive(false);
    if (characterEquipmet) {
        platform::Ref<EquipmentSlot> self = this;
        equipmentChanged_ =
            characterEquipmet->OnCharacterEquipmetChanged.Subscribe([self](std::int32_t changed) {
                if (self) {
                    self->OnCharacterEquipmetChanged(changed);
                }
            });
    }
}

void EquipmentSlot::OnEquipmentSlotClick() {
    const auto piece = characterEquipmet ? characterEquipmet->GetEquip(index) : nullptr;
    if (piece && itemPanel) {
        itemPanel->Open(piece);
    } else if (unEquipButton) {
        // Reached with an empty place, and also with a worn piece when there is no item panel.
        unEquipButton->gameObject().SetActive(false);
    }
}

void EquipmentSlot::OnUnEquipClick() {
    if (const auto piece = characterEquipmet ? characterEquipmet->GetEquip(index) : nullptr) {
        characterEquipmet->UnEquip(piece, true);
    }
    if (unEquipButton) {
        unEquipButton->gameObject().SetActive(false);
    }
}

// The slot's own change comes first and, for the off hand, lifts the cover before the worn piece
// is drawn. Other slots' events are dropped, except the main hand's for the off hand.
void EquipmentSlot::OnCharacterEquipmetChanged(std::int32_t changed) {
    if (changed == index) {
        if (index == CharacterEquipmet::OffHand) {
            block->SetActive(false);
        }
        ShowWorn();
        return;
    }
    if (index != CharacterEquipmet::OffHand || changed != CharacterEquipmet::MainHand) {
        return;
    }
    const auto mainHand = characterEquipmet->GetEquip(CharacterEquipmet::MainHand);
    if (!mainHand) {
        block->SetActive(false);
        ShowWorn();
    } else if (IsTwoHanded(mainHand->appearanceEnum)) {
        ShowCover(true);
    }
}

void EquipmentSlot::ShowWorn() {
    const auto piece = characterEquipmet->GetEquip(index);
    equipIcon->gameObject().SetActive(piece != nullptr);
    if (piece) {
        // The sprite is set only for a worn piece; the previous one may remain in an emptied slot,
        // but its object is inactive.
        equipIcon->sprite = piece->icon;
    }
    icon->SetActive(piece == nullptr);
}

// Worn icon and placeholder are both hidden, so that the cover stands alone.
void EquipmentSlot::ShowCover(bool covered) {
    equipIcon->gameObject().SetActive(false);
    icon->SetActive(false);
    block->SetActive(covered);
}
