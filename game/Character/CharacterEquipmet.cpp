/*
 * Puts pieces on and takes them off the hero's six slots, and derives the weapon kind from the two
 * hands. Equip hands the piece to a Place method, which first clears whatever conflicts through
 * UnEquip, then fills the slot; the worn mark, the change event, the bag slot and Announce follow.
 * UnEquip runs the same steps in reverse, working the kind out again from what is left. Removals
 * made inside an Equip pass false for PowerUpdate, so the attributes are computed at most once,
 * when the whole change is done.
 */
#include "Character/CharacterEquipmet.h"

#include <algorithm>

#include "Bag/Appearance/AppearanceManager.h"
#include "Bag/Appearance/AppearancePanel.h"
#include "Bag/ItemSlot.h"
#include "Character/CharacterInfo.h"
#include "Managers/GameManager.h"
#include "Managers/PowerManager.h"
#include "Static/AppearanceEnum.h"
#include "Static/Saturating.h"

using platform::WeaponType;

void CharacterEquipmet::Awake() {
    character = gameObject().GetComponentInChildren<platform::CharacterRig>(true);
}

// Inventory order decides the hands: of two saved one-handed weapons the first goes to the main
// hand and the second to the off hand. Should two saved pieces claim the same armor slot, the
// later one stays on and the earlier loses its mark.
void CharacterEquipmet::EquipSaved(const std::vector<std::shared_ptr<Item>>& inventory) {
    // A copy: equipping never reorders the bag, but a handler of the change event might.
    const auto items = inventory;
    for (const auto& item : items) {
        if (item && item->itemSave && item->itemSave->isEquiped) {
            Equip(item, false);
        }
    }
    if (const auto power = PowerManager::instance) {
        power->AttributeUpdate(false);
    }
}

void CharacterEquipmet::Equip(std::shared_ptr<Item> item, bool PowerUpdate) {
    // Tests the slots and not isEquiped: EquipSaved passes pieces whose mark is already set but
    // which are in no slot yet, and a test of the mark would turn them all away.
    if (!item || !item->itemSave || Worn(*item)) {
        return;
    }
    std::int32_t changed = MainHand;
    switch (item->appearanceEnum) {
        case AppearanceEnum::Helmet:
            changed = PlaceArmor(item, HelmetSlot);
            break;
        case AppearanceEnum::Armor:
            changed = PlaceArmor(item, ArmorSlot);
            break;
        case AppearanceEnum::Gloves:
            changed = PlaceArmor(item, GlovesSlot);
            break;
        case AppearanceEnum::Boots:
            changed = PlaceArmor(item, BootsSlot);
            break;
        case AppearanceEnum::Shield:
            changed = PlaceShield(item);
            break;
        case AppearanceEnum::Melee1H:
            changed = PlaceOneHanded(item);
            break;
        case AppearanceEnum::Melee2H:
            changed = PlaceTwoHanded(item, WeaponType::Melee2H);
            break;
        case AppearanceEnum::Staff:
            ClearShieldSprite();
            changed = PlaceTwoHanded(item, WeaponType::Firearm1H);
            break;
        case AppearanceEnum::Bow:
            changed = PlaceTwoHanded(item, WeaponType::Bow);
            break;
        default:
            break;  // a kind without a slot is only marked worn
    }
    item->itemSave->isEquiped = true;
    // A piece put on has been seen; its slot is drawn without the new mark.
    item->itemSave->isNew = false;
    // Pieces taken off on the way have already raised their own event. A shield put on over a bow
    // raises 0 for the main hand, from UnEquip, and then 1 for the off hand, so a handler can meet
    // the state in between.
    OnCharacterEquipmetChanged.Raise(changed);
    if (item->slot) {
        item->slot->UpdateItem();
    }
    Announce(PowerUpdate);
}

// The mark is the condition here, so a piece of a kind without a slot can be taken off too: no
// slot changes, its mark is cleared and MainHand is reported.
void CharacterEquipmet::UnEquip(std::shared_ptr<Item> item, bool PowerUpdate) {
    if (!item || !item->itemSave || !item->itemSave->isEquiped) {
        return;
    }
    const std::int32_t changed = EmptySlotOf(*item);
    item->itemSave->isEquiped = false;
    // Has to follow EmptySlotOf, as it reads the slots, and precede the event, so that handlers
    // find the new kind.
    WeaponKindFromSlots();
    OnCharacterEquipmetChanged.Raise(changed);
    if (item->slot) {
        item->slot->UpdateItem();
    }
    Announce(PowerUpdate);
}

void CharacterEquipmet::EquipmentEnhancement(const std::shared_ptr<Item>& item, int enhanceLevel) {
    // An empty slot holds null, so without this test a null item would match the first empty slot
    // and raise its level.
    if (!item) {
        return;
    }
    const auto found = std::find(equipmeints.begin(), equipmeints.end(), item);
    if (found == equipmeints.end()) {
        return;
    }
    // The level is kept by slot index and not in the piece: enhancing the worn helmet raises entry
    // 2. A piece that is not worn has no entry and is left alone above.
    auto& level =
        (*GameManager::equipEnhance)[static_cast<std::size_t>(found - equipmeints.begin())];
    level = SaturatingAdd(level, enhanceLevel);
    if (const auto power = PowerManager::instance) {
        power->AttributeUpdate(true);
    }
}

std::shared_ptr<Item> CharacterEquipmet::GetEquip(int index) const {
    // Null stands both for an index out of range and for an empty slot.
    if (index < 0 || index >= slotCount) {
        return nullptr;
    }
    return equipmeints[static_cast<std::size_t>(index)];
}

WeaponType CharacterEquipmet::weaponType() const {
    // The rig's kind counts when there is one; weaponType_ answers only without it. SetWeaponType
    // writes both.
    return character ? character->weaponType : weaponType_;
}

// Follows the Place methods without changing anything, so a change to their rules has to be made
// here as well. The piece itself is never listed.
std::vector<std::shared_ptr<Item>> CharacterEquipmet::WouldTakeOff(const Item& item) const {
    std::vector<std::shared_ptr<Item>> off;
    const auto take = [&](Slot slot) {
        if (const auto& worn = equipmeints[slot]; worn && worn.get() != &item) {
            off.push_back(worn);
        }
    };
    const auto& mainHand = equipmeints[MainHand];
    const bool twoHandedWorn = mainHand && IsTwoHanded(mainHand->appearanceEnum);
    switch (item.appearanceEnum) {
        case AppearanceEnum::Helmet:
            take(HelmetSlot);
            break;
        case AppearanceEnum::Armor:
            take(ArmorSlot);
            break;
        case AppearanceEnum::Gloves:
            take(GlovesSlot);
            break;
        case AppearanceEnum::Boots:
            take(BootsSlot);
            break;
        case AppearanceEnum::Shield:
            if (twoHandedWorn) {
                take(MainHand);
            }
            take(OffHand);
            break;
        case AppearanceEnum::Melee1H:
            if (twoHandedWorn) {
                take(MainHand);
            } else if (mainHand && equipmeints[OffHand]) {
                // The same choice as in PlaceOneHanded: powers of 10 in the main hand and 12 in
                // the off hand give up the main hand, 10 and 10 the off hand. The off-hand piece
                // compared may be a shield.
                take(mainHand->power < equipmeints[OffHand]->power ? MainHand : OffHand);
            }
            break;
        case AppearanceEnum::Melee2H:
        case AppearanceEnum::Staff:
        case AppearanceEnum::Bow:
            take(MainHand);
            take(OffHand);
            break;
        default:
            break;
    }
    return off;
}

std::int32_t CharacterEquipmet::PlaceArmor(const std::shared_ptr<Item>& item, Slot slot) {
    // The copy keeps the old piece at hand while UnEquip empties the slot it came from.
    if (const auto worn = equipmeints[slot]) {
        UnEquip(worn, false);
    }
    equipmeints[slot] = item;
    return slot;
}

std::int32_t CharacterEquipmet::PlaceShield(const std::shared_ptr<Item>& item) {
    UnEquipTwoHandedMainHand();
    if (const auto offHand = equipmeints[OffHand]) {
        UnEquip(offHand, false);
    }
    equipmeints[OffHand] = item;
    // Set after the removals, since each UnEquip works out a kind of its own from the slots.
    SetWeaponType(WeaponType::Melee1H);
    return OffHand;
}

std::int32_t CharacterEquipmet::PlaceOneHanded(const std::shared_ptr<Item>& item) {
    // Comes before the hands are looked at: with a bow worn, the main hand is empty afterwards and
    // the new weapon lands there.
    UnEquipTwoHandedMainHand();
    std::int32_t changed = MainHand;
    if (!equipmeints[MainHand]) {
        equipmeints[MainHand] = item;
    } else if (!equipmeints[OffHand]) {
        equipmeints[OffHand] = item;
        changed = OffHand;
    } else if (equipmeints[MainHand]->power < equipmeints[OffHand]->power) {
        // The weaker hand gives way; the off hand on a tie.
        UnEquip(equipmeints[MainHand], false);
        equipmeints[MainHand] = item;
    } else {
        UnEquip(equipmeints[OffHand], false);
        equipmeints[OffHand] = item;
        changed = OffHand;
    }
    // Two one-handed weapons make a pair; a shield in the off hand, or nothing, leaves the
    // single-handed kind.
    if (Holds(OffHand, AppearanceEnum::Melee1H) && Holds(MainHand, AppearanceEnum::Melee1H)) {
        SetWeaponType(WeaponType::MeleePaired);
    } else if (equipmeints[OffHand]) {
        SetWeaponType(WeaponType::Melee1H);
    } else {
        ClearShieldSprite();
        SetWeaponType(WeaponType::Melee1H);
    }
    return changed;
}

// Empties both hands, as the weapon fills the main hand and rules out an off-hand piece. The kind
// is set last, because taking off the old pieces has just set it to a one-handed one.
std::int32_t CharacterEquipmet::PlaceTwoHanded(const std::shared_ptr<Item>& item, WeaponType kind) {
    for (const Slot hand : {MainHand, OffHand}) {
        if (const auto held = equipmeints[hand]) {
            UnEquip(held, false);
        }
    }
    equipmeints[MainHand] = item;
    equipmeints[OffHand] = nullptr;
    SetWeaponType(kind);
    return MainHand;
}

// Empties a slot only if it holds this very piece, so a piece marked worn but not in its slot
// cannot push out another. The slot for the kind is returned in either case, for the change event.
std::int32_t CharacterEquipmet::EmptySlotOf(const Item& item) {
    const auto emptyIfHeld = [&](Slot slot) {
        if (equipmeints[slot].get() == &item) {
            equipmeints[slot] = nullptr;
        }
        return slot;
    };
    switch (item.appearanceEnum) {
        case AppearanceEnum::Helmet:
            return emptyIfHeld(HelmetSlot);
        case AppearanceEnum::Armor:
            return emptyIfHeld(ArmorSlot);
        case AppearanceEnum::Gloves:
            return emptyIfHeld(GlovesSlot);
        case AppearanceEnum::Boots:
            return emptyIfHeld(BootsSlot);
        case AppearanceEnum::Shield:
            return emptyIfHeld(OffHand);
        case AppearanceEnum::Melee1H:
            // A one-handed weapon may be in either hand, so the off hand is tried by identity
            // before the main hand is assumed.
            if (equipmeints[OffHand].get() == &item) {
                return emptyIfHeld(OffHand);
            }
            return emptyIfHeld(MainHand);
        default:
            if (IsTwoHanded(item.appearanceEnum) && equipmeints[MainHand].get() == &item) {
                equipmeints[MainHand] = nullptr;
                equipmeints[OffHand] = nullptr;
            }
            return MainHand;
    }
}

void CharacterEquipmet::WeaponKindFromSlots() {
    const auto mainHand = equipmeints[MainHand];
    if (!mainHand || mainHand->appearanceEnum == AppearanceEnum::Melee1H) {
        SetWeaponType(Holds(OffHand, AppearanceEnum::Melee1H) ? WeaponType::MeleePaired
                                                              : WeaponType::Melee1H);
        if (mainHand && !equipmeints[OffHand]) {
            ClearShieldSprite();
        }
        return;
    }
    // A two-handed weapon settles the kind alone, without a look at the off hand.
    switch (mainHand->appearanceEnum) {
        case AppearanceEnum::Melee2H:
            SetWeaponType(WeaponType::Melee2H);
            break;
        case AppearanceEnum::Staff:
            SetWeaponType(WeaponType::Firearm1H);
            break;
        case AppearanceEnum::Bow:
            SetWeaponType(WeaponType::Bow);
            break;
        default:
            break;
    }
}

void CharacterEquipmet::UnEquipTwoHandedMainHand() {
    // Takes its own reference, which outlives the slot being emptied. A one-handed weapon stays
    // where it is.
    if (const auto mainHand = equipmeints[MainHand];
        mainHand && IsTwoHanded(mainHand->appearanceEnum)) {
        UnEquip(mainHand, false);
    }
}

void CharacterEquipmet::SetWeaponType(WeaponType kind) {
    weaponType_ = kind;
    if (character) {
        character->weaponType = kind;
    }
}

// Touches only the picture on the rig; the off-hand slot is left to the caller.
void CharacterEquipmet::ClearShieldSprite() {
    if (character) {
        character->shield = nullptr;
    }
}

bool CharacterEquipmet::Holds(int slot, AppearanceEnum kind) const {
    const auto& piece = equipmeints[static_cast<std::size_t>(slot)];
    return piece && piece->appearanceEnum == kind;
}

// Compares addresses, so two separate items with equal contents count as different pieces, and an
// empty slot matches none.
bool CharacterEquipmet::Worn(const Item& item) const {
    return std::any_of(equipmeints.begin(), equipmeints.end(),
                       [&](const auto& piece) { return piece.get() == &item; });
}

// Called for each piece that changes, including those taken off on the way. A bow put on over a
// sword and shield announces three times, the last with the final kind, and with PowerUpdate true
// only that last call updates the attributes.
void CharacterEquipmet::Announce(bool PowerUpdate) {
    const WeaponType kind = weaponType();
    for (const auto& info : characterInfos) {
        if (info) {
            info->SetCharacterWeaponType(kind);
        }
    }
    if (appearancePanel) {
        appearancePanel->SetWeaponType(kind);
    }
    if (const auto appearances = AppearanceManager::instance) {
        appearances->WeaponUpdate(kind);
    }
    if (PowerUpdate) {
        if (const auto power = PowerManager::instance) {
            power->AttributeUpdate(true);
        }
    }
}
