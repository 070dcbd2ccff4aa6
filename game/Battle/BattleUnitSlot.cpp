/*
 * Shows one party member's head, hit points and fallen mark. Init settles who the slot stands for
 * and draws the head once; Update then copies the fighter's state while a battle runs. The fighter
 * is looked up through BattleManager on each use and not kept, so no pointer to it outlives a
 * frame.
 */
#include "Battle/BattleUnitSlot.h"

#include "Battle/BattleManager.h"
#include "Character/CharacterBattle.h"
#include "Character/HeadPortrait.h"
#include "Companion/CompanionManager.h"
#include "platform/rig/CharacterRig.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

void BattleUnitSlot::Init() {
    if (id != 0) {
        auto companions = CompanionManager::instance;
        // Companion ids start at 1, so id 2 reads entry 1.
        companion =
            companions ? companions->companionArr.at(static_cast<std::size_t>(id - 1)) : nullptr;
        if (!companion) {
            gameObject().SetActive(false);
            return;
        }
    }
    // Without a rig the head stays as it was.
    if (platform::CharacterRig* rig = Rig()) {
        SetCharacter(*rig);
    }
    if (hpBar) {
        hpBar->SetValue(1);
    }
    if (fallen) {
        fallen->SetActive(false);
    }
}

void BattleUnitSlot::Update() {
    CharacterBattle* unit = BattleManager::startBattle ? Unit() : nullptr;
    if (!unit) {
        return;
    }
    if (const float hp = unit->combatAttributes.HpFraction(); hpBar && hpBar->value() != hp) {
        hpBar->SetValue(hp);
    }
    if (fallen && unit->UnitIsDead() != fallen->activeSelf()) {
        fallen->SetActive(unit->UnitIsDead());
    }
}

CharacterBattle* BattleUnitSlot::Unit() const {
    auto manager = BattleManager::instance;
    return manager ? manager->RigOf(id) : nullptr;
}

platform::CharacterRig* BattleUnitSlot::Rig() const {
    // The hero's assigned rig is used even when no fighter exists.
    if (id == 0 && player) {
        return player.get();
    }
    // A fighter already wears its look: the hero's from equipment, a companion's from its text.
    CharacterBattle* unit = Unit();
    return unit ? unit->character.get() : nullptr;
}

void BattleUnitSlot::SetCharacter(platform::CharacterRig& rig) {
    HeadPortrait::Show(rig, HeadPortrait::FaceOf(*this));
}
