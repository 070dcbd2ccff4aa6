/*
 * Supplies the monster side of the fighter's state hooks: animation, facing, and an attack cycle
 * timed by a coroutine. Two flags shape that cycle: canAttack holds back the next attack until the
 * cooldown is over, and attackEnd keeps Idle from cutting off the swing being played.
 */
#include "Battle/Enemy.h"

#include "Battle/BattleManager.h"
#include "Character/CharacterBattle.h"
#include "Static/Settings.h"
#include "platform/render/CircleCollider2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/rig/MonsterAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"

void Enemy::Awake() {
    uiCanvas = gameObject().GetComponentInChildren<platform::Canvas>(true);
    anim = gameObject().GetComponentInChildren<platform::MonsterAnimation>(true);
    if (anim) {
        meshRenderer = &anim->sortingGroup();
        turnTrans = &anim->gameObject();
    }
    length_y = kEnemyLength_y;
    BattleUnit::Awake();
}

void Enemy::Init(const AttributeVector& attribute_List) {
    BattleUnit::Init(attribute_List);
    attackEnd = true;
    if (anim) {
        // Undoes what Dead set, so a reused monster follows the game clock again.
        anim->unscaledTime = false;
    }
    // Idle ran inside the base Init while an old attack animation may still have been guarded.
    Idle();
}

void Enemy::UpdateUI(float hp) {
    BattleUnit::UpdateUI(hp);
    // Leaves the list of current enemies as soon as hit points run out, before Dead() has run.
    if (hp <= 0 && BattleManager::instance) {
        std::erase(BattleManager::instance->curEnemy_List, this);
    }
}

void Enemy::FindTarget() {
    if (auto manager = BattleManager::instance) {
        TargetOneOf(manager->curCharacter_List);
    }
}

void Enemy::Attack() {
    // Until the cycle sets this again, a target in range makes ChooseState pick Idle, so Attack is
    // not entered every frame.
    canAttack = false;
    attackEnd = false;
    if (anim) {
        // Passing through another name restarts the attack even when it was the last one.
        anim->Play("Idle", false);
        anim->Play("Attack", false);
    }
    if (target) {
        Turn(target->position());
    }
    curState = BattleState::Attack;
    StartAttackCycle(AttackDelay());
}

// The hit lands at hitDelay, the animation ends at kAttackAnimationSeconds, and the next attack is
// allowed at attackCD, all counted from the start. If the animation lasted 0.8 and attackCD were
// 2, the last wait would be 1.2; a cooldown no longer than the animation adds no wait.
platform::Routine Enemy::AttackDelay() {
    co_await platform::WaitForSeconds{Settings::hitDelay};
    Strike();
    co_await platform::WaitForSeconds{kAttackAnimationSeconds - Settings::hitDelay};
    attackEnd = true;
    if (attackCD - kAttackAnimationSeconds > 0) {
        co_await platform::WaitForSeconds{attackCD - kAttackAnimationSeconds};
    }
    canAttack = true;
}

void Enemy::Dead() {
    if (circleCollider) {
        circleCollider->SetEnabled(false);
    }
    // A boss's bar is the one handed to SetBoss, and it is left showing.
    if (!isBoss && hp_Slider) {
        hp_Slider->gameObject().SetActive(false);
    }
    if (anim) {
        // The last enemy of a won battle falls as the battle freezes the game clock.
        anim->unscaledTime = true;
        anim->Play("Dead", false);
    }
    curState = BattleState::Dead;
}

void Enemy::Run(platform::Vector3 targetPos) {
    // Step runs only for kWalk, and the walk animation plays only when it reports movement.
    if (targetPos == kWalk && Step() && anim) {
        anim->Play("Walk", true);
    }
    if (target) {
        Turn(target->position());
    }
    curState = BattleState::Run;
}

void Enemy::Idle() {
    // During a swing only curState changes and the attack animation plays on.
    if (attackEnd && anim) {
        anim->Play("Idle", true);
    }
    curState = BattleState::Idle;
}

// The canvas and the body share one order, so they sort together against other units.
void Enemy::SetLayerSort(int index) {
    if (uiCanvas) {
        uiCanvas->sortingOrder = index;
    }
    if (meshRenderer) {
        meshRenderer->sortingOrder = index;
    }
}
