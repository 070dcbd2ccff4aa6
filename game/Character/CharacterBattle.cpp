/*
 * Runs a fighter of the player's side through a battle: it finds its rig, sound and pools, takes
 * its reach from the weapon kind, then attacks, runs, idles or falls. Attack plays the motion for
 * that kind, sends a projectile for a staff or bow, and starts AttackDelay, which lands the hit
 * later. The two share canAttack: Attack clears it and the routine sets it again at the end of the
 * cooldown. Without a rig the motions and shots are skipped, yet the states and the hit go on.
 */
#include "Character/CharacterBattle.h"

#include "Battle/BattleManager.h"
#include "Battle/EffectVolume.h"
#include "Battle/FlyObject.h"
#include "Battle/ObjectPools.h"
#include "Static/Settings.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/render/Animator.h"
#include "platform/render/CircleCollider2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/rig/CharacterRig.h"
#include "platform/ui/Canvas.h"

namespace {

// Reach for a weapon kind that AttackLengthOf does not list, and for a fighter without a rig.
constexpr float kOtherWeaponLength = 4;

}  // namespace

float CharacterBattle::AttackLengthOf(platform::WeaponType weapon) {
    switch (weapon) {
        case platform::WeaponType::Melee1H:
        case platform::WeaponType::MeleePaired:
            return Settings::attackLength_Weapon1H;
        case platform::WeaponType::Melee2H:
            return Settings::attackLength_Weapon2H;
        case platform::WeaponType::Bow:
            return Settings::attackLength_Bow;
        // A staff is carried as Firearm1H, the kind CharacterEquipmet sets for it.
        case platform::WeaponType::Firearm1H:
            return Settings::attackLength_Staff;
    }
    return kOtherWeaponLength;
}

void CharacterBattle::Awake() {
    swardSound = gameObject().GetComponentInChildren<platform::AudioSource>(true);
    character = gameObject().GetComponentInChildren<platform::CharacterRig>(true);
    if (auto* canvas = gameObject().FindInDescendants(uiCanvasName)) {
        uiCanvas = canvas->GetComponent<platform::Canvas>();
    }
    sortingGroup = gameObject().GetComponentInChildren<platform::SortingGroup>(true);
    if (character) {
        turnTrans = &character->gameObject();
    }
    // Either may stay null when the scene keeps no pools; Shoot then sends nothing, and the attack
    // cycle runs as usual.
    arrowPool = ObjectPools::Find(gameObject().scene(), ObjectPools::arrow);
    staffBulletPool = ObjectPools::Find(gameObject().scene(), ObjectPools::staffBullet);
    BattleUnit::Awake();
}

void CharacterBattle::Start() {
    if (swardSound) {
        // Read before any swing, so that Swing hands ApplyEffectVolume the same base each time and
        // not a volume already adjusted.
        defaultVol = swardSound->volume;
    }
    HideSwordSound();
    if (uiCanvas) {
        uiCanvas->gameObject().SetActive(false);
    }
    Idle();
}

void CharacterBattle::Init(const AttributeVector& attribute_List) {
    BattleUnit::Init(attribute_List);
    // A swing cut short by the new battle must not leave its sound showing.
    HideSwordSound();
    isCharacter = true;
    if (character) {
        // Undoes what Dead set: a fighter that fell in the last battle animates on the game clock
        // again.
        character->unscaledTime = false;
        character->ResetAnimation();
        attackLength = AttackLengthOf(character->weaponType);
    } else {
        attackLength = kOtherWeaponLength;
    }
}

void CharacterBattle::UpdateUI(float hp) {
    BattleUnit::UpdateUI(hp);
    // At zero hp the fighter takes itself out of the list. That shifts the later entries, so a
    // loop over curCharacter_List must not hold an iterator across this call.
    if (hp <= 0 && BattleManager::instance) {
        std::erase(BattleManager::instance->curCharacter_List, this);
    }
}

void CharacterBattle::FindTarget() {
    if (auto manager = BattleManager::instance) {
        TargetOneOf(manager->curEnemy_List);
    }
}

void CharacterBattle::Attack() {
    canAttack = false;
    if (character) {
        character->SetReady();
        switch (character->weaponType) {
            case platform::WeaponType::Firearm1H:
                character->Jab();
                Shoot(staffBulletPool.get(), staffBulletPrefab, nullptr);
                break;
            case platform::WeaponType::Bow:
                character->animator().SetTrigger(platform::CharacterRig::kBowShotTrigger);
                Shoot(arrowPool.get(), arrowPrefab,
                      character->bow.empty() ? nullptr : character->bow.front());
                break;
            default:
                Swing();
                break;
        }
    }
    if (target) {
        Turn(target->position());
    }
    curState = BattleState::Attack;
    StartAttackCycle(AttackDelay());
}

void CharacterBattle::Shoot(platform::GameObject* pool, const char* prefab,
                            std::shared_ptr<const platform::Sprite> sprite) {
    if (!pool || !target) {
        return;
    }
    auto& shot = TakeFromPool(*pool, prefab);
    shot.transform.SetPosition(arrowPos ? arrowPos->transform.position() : position());
    if (auto* fly = shot.GetComponent<FlyObject>()) {
        // Aims at where the target is drawn, which a step aside can move away from its position().
        fly->SetObject(std::move(sprite), target->drawnPosition());
    }
}

// Relies on Attack having checked the rig. As lastSlash starts false, the motions run slash, jab,
// slash.
void CharacterBattle::Swing() {
    if (lastSlash) {
        character->Jab();
        lastSlash = false;
    } else {
        character->Slash();
        lastSlash = true;
    }
    if (swardSound) {
        swardSound->gameObject().SetActive(true);
        ApplyEffectVolume(*swardSound, defaultVol);
    }
}

void CharacterBattle::HideSwordSound() {
    if (swardSound && swardSound->gameObject().activeSelf()) {
        swardSound->gameObject().SetActive(false);
    }
}

// Splits attackCD around the hit, so that the two waits add up to attackCD. With a cooldown of 1
// and a hitDelay of 0.3 the second wait would be 0.7; with a cooldown no longer than hitDelay
// there is none, and canAttack returns right after the strike.
platform::Routine CharacterBattle::AttackDelay() {
    co_await platform::WaitForSeconds{Settings::hitDelay};
    HideSwordSound();
    Strike();
    if (attackCD - Settings::hitDelay > 0) {
        co_await platform::WaitForSeconds{attackCD - Settings::hitDelay};
    }
    canAttack = true;
}

void CharacterBattle::Dead() {
    if (circleCollider) {
        circleCollider->SetEnabled(false);
    }
    const bool backward = platform::Random::Value() <= 0.5f;
    if (character) {
        // The last fall of a lost battle ends as the battle freezes the game clock.
        character->unscaledTime = true;
        backward ? character->FallBackward() : character->FallForward();
    }
    curState = BattleState::Dead;
}

void CharacterBattle::Run(platform::Vector3 targetPos) {
    // The order of the tests matters: Step is called only for kWalk, but then with or without a
    // rig, and the running motion needs it to return true.
    if (targetPos == kWalk && Step() && character) {
        character->SetRunning();
    }
    if (target) {
        Turn(target->position());
    }
    curState = BattleState::Run;
}

void CharacterBattle::Idle() {
    if (character) {
        character->SetReady();
    }
    curState = BattleState::Idle;
}

void CharacterBattle::SetLayerSort(int index) {
    if (sortingGroup) {
        sortingGroup->sortingOrder = index;
    }
}
