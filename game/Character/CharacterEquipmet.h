#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "DataBase/Item.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/WeaponType.h"

class AppearancePanel;
class CharacterInfo;

// The six pieces the hero wears, kept consistent slot by slot, and the weapon kind they give.
class CharacterEquipmet : public platform::Behaviour {
public:
    static constexpr int slotCount = 6;
    enum Slot : std::int32_t { MainHand, OffHand, HelmetSlot, ArmorSlot, GlovesSlot, BootsSlot };

    platform::Ref<platform::CharacterRig> character;
    // Further rigs showing the hero, which follow its weapon kind.
    std::vector<platform::Ref<CharacterInfo>> characterInfos;
    std::array<std::shared_ptr<Item>, slotCount> equipmeints{};
    // The appearance screen, which offers the weapon parts of the hero's kind; set by the scene
    // builder.
    platform::Ref<AppearancePanel> appearancePanel;
    platform::Event<std::int32_t> OnCharacterEquipmetChanged;

    // By value: the piece may be the one a slot is giving up.
    void Equip(std::shared_ptr<Item> item, bool PowerUpdate);
    void UnEquip(std::shared_ptr<Item> item, bool PowerUpdate);
    void EquipmentEnhancement(const std::shared_ptr<Item>& item, int enhanceLevel);
    std::shared_ptr<Item> GetEquip(int index) const;
    std::array<std::shared_ptr<Item>, slotCount>& GetEquipmeints() { return equipmeints; }
    platform::WeaponType weaponType() const;
    // The worn pieces that putting `item` on would take off, by the rules of Equip.
    std::vector<std::shared_ptr<Item>> WouldTakeOff(const Item& item) const;

    // The bag screen's start: puts on every piece the save marks worn, in inventory order, and
    // computes the attributes once.
    void EquipSaved(const std::vector<std::shared_ptr<Item>>& inventory);

protected:
    void Awake() override;

private:
    std::int32_t PlaceArmor(const std::shared_ptr<Item>& item, Slot slot);
    std::int32_t PlaceShield(const std::shared_ptr<Item>& item);
    std::int32_t PlaceOneHanded(const std::shared_ptr<Item>& item);
    std::int32_t PlaceTwoHanded(const std::shared_ptr<Item>& item, platform::WeaponType kind);
    std::int32_t EmptySlotOf(const Item& item);
    void WeaponKindFromSlots();
    void UnEquipTwoHandedMainHand();
    void SetWeaponType(platform::WeaponType kind);
    void ClearShieldSprite();
    bool Holds(int slot, AppearanceEnum kind) const;
    bool Worn(const Item& item) const;
    // What follows every change: the other rigs, the appearance side, the attributes.
    void Announce(bool PowerUpdate);

    platform::WeaponType weaponType_ = platform::WeaponType::Melee1H;
};
