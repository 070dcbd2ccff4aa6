#pragma once

#include "Battle/BattleUnit.h"

namespace platform {
class Canvas;
class MonsterAnimation;
class SortingGroup;
}  // namespace platform

// A monster of a stage wave, shown by its animated look.
class Enemy : public BattleUnit {
public:
    static constexpr float kEnemyLength_y = 0.1f;
    // The attack animation is not cut during its first second.
    static constexpr float kAttackAnimationSeconds = 1;

    platform::Ref<platform::Canvas> uiCanvas;
    platform::Ref<platform::MonsterAnimation> anim;
    platform::Ref<platform::SortingGroup> meshRenderer;
    bool attackEnd = true;

    void UpdateUI(float hp) override;
    void Init(const AttributeVector& attribute_List) override;

    void FindTarget() override;
    void Attack() override;
    void Dead() override;
    void Run(platform::Vector3 targetPos) override;
    void Idle() override;
    void SetLayerSort(int index) override;

protected:
    void Awake() override;

private:
    platform::Routine AttackDelay();
};
