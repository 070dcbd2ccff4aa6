#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Static/AttributeType.h"
#include "Static/BattleState.h"
#include "Static/CombatAttributes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Vector.h"

class Buff;
class Skill;

namespace platform {
class CircleCollider2D;
class Slider;
}  // namespace platform

// A fighter that acts on its own every frame: finds a target, claims one of the target's
// approach slots, walks into range, attacks on a cycle and falls at 0 hit points.
//
// Targets and slot holders are weak: a destroyed unit reads as none. `Init` forgets the target
// and ends any attack cycle of an earlier battle, so nothing from before a restart is fought on.
class BattleUnit : public platform::Behaviour, public CombatDisplay {
public:
    static constexpr int kSlotCount = 5;
    // Level, then alternately below and above, nearest first.
    static constexpr std::array<platform::Vector3, kSlotCount> kAttackPos{
        platform::Vector3{0, 0, 0}, platform::Vector3{0, -0.5f, 0}, platform::Vector3{0, 0.5f, 0},
        platform::Vector3{0, -1, 0}, platform::Vector3{0, 1, 0}};
    static constexpr float kHight = 3;
    // The one target position Run walks for; the per-frame step always passes it.
    static constexpr platform::Vector3 kWalk{1, 1, 1};

    BattleUnit();
    ~BattleUnit() override;

    // The first inactive child of `pool`, activated; else a new copy of `prefab` joined to it.
    static platform::GameObject& TakeFromPool(platform::GameObject& pool, std::string_view prefab);

    std::vector<std::shared_ptr<Skill>> skill_List;
    float length_y = 1;
    std::array<platform::Ref<BattleUnit>, kSlotCount> attack_Arr{};
    std::array<platform::Vector3, kSlotCount> attack_Pos = kAttackPos;
    std::vector<std::shared_ptr<Buff>> buff_List;
    platform::Ref<platform::GameObject> turnTrans;
    platform::Ref<BattleUnit> target;
    platform::Vector3 target_Offset{};
    float moveSpeed = 2;
    std::int32_t wave = 0;
    bool isCharacter = false;
    platform::Vector3 moveDir{};
    float attackLength = 3;
    float attackCD = 1;
    BattleState curState = BattleState::Idle;
    BattleState toState = BattleState::Idle;
    CombatAttributes combatAttributes{this};
    platform::Ref<platform::Slider> hp_Slider;
    bool activeUnit = false;
    bool canAttack = true;
    platform::Ref<platform::CircleCollider2D> circleCollider;
    platform::Ref<platform::GameObject> damageShowPool;
    // The unit as drawn: figure, shadow, hp bar and launch point, set by its template. The body
    // may stand aside from the unit's place so that no unit hides another of its side
    // (`FieldSpacing`); where the unit stands for the rules, and whom it fights, stay the unit's.
    platform::Ref<platform::GameObject> body;
    // The figure's width and height in world units before the unit's own scale, as wide at
    // least as its hp bar; set by the template.
    platform::Vector2 figureSize{1, 2};
    // The canvas of the hp bar over the figure, set by its template, which `FieldSpacing` lifts
    // over a bar it would touch. A boss shows its hp on the screen instead.
    platform::Ref<platform::GameObject> hpBarCanvas;
    float hight = kHight;
    bool isBoss = false;

    // Greater y sorts first; 0 for the same y.
    virtual int CompareTo(const BattleUnit& other) const;
    void UpdateUI(float hp) override;
    virtual void Init(const AttributeVector& attribute_List);
    virtual void DeInit();

    virtual void FindTarget() = 0;
    virtual void Attack() = 0;
    virtual void Dead() = 0;
    virtual void Run(platform::Vector3 targetPos) = 0;
    virtual void Idle() = 0;
    virtual void SetLayerSort(int index) = 0;

    platform::Vector3 GetAttackOffset(BattleUnit& attacker);
    void ClearAttackUnit(const BattleUnit& unit);
    void Turn(platform::Vector3 targetPos);
    void AddBuff(const std::shared_ptr<Buff>& buff);
    void RemoveBuff(const std::shared_ptr<Buff>& buff);
    bool UnitIsDead() const;
    void SetBoss(platform::Slider& bar, const std::string& name);
    void DamageShow(const std::string& count, bool isCritical, bool isDodge) override;

    platform::Vector3 position() const;
    // Where the body is drawn: the unit's place with its step aside.
    platform::Vector3 drawnPosition() const;
    float standAside() const { return standAside_; }
    // A step of the body along the field, in world units; 0 stands on the unit's place.
    void StandAside(float x);
    float hpBarLift() const { return hpBarLift_; }
    // Raises the bar over the figure by `y` world units; 0 puts it back.
    void LiftHpBar(float y);

protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    // Starts this unit's attack cycle; `Init` ends one still running from an earlier battle.
    void StartAttackCycle(platform::Routine routine);
    void StopAttackCycle();
    // The hit of an attack cycle, on whatever the target is at this moment.
    void Strike();
    // Walks toward the target slot; true when it moved.
    bool Step();
    // A random one of `units` becomes the target, with a slot beside it claimed.
    template <class Unit>
    void TargetOneOf(const std::vector<platform::Ref<Unit>>& units) {
        if (units.empty()) {
            return;
        }
        const auto& picked = units[static_cast<std::size_t>(
            platform::Random::Range(0, static_cast<int>(units.size())))];
        if (!picked) {
            return;
        }
        target = picked;
        target_Offset = picked->GetAttackOffset(*this);
    }

private:
    void ChooseState();
    void KeepSlotOnOwnSide();
    void EnterState();
    void ShowHpBar(bool shown);

    platform::RoutineRunner::Id attackCycle_ = 0;
    float standAside_ = 0;
    float hpBarLift_ = 0;
    // Where the template put the bar, in the unit's own scale.
    float hpBarHeight_ = 0;
    // The facing last given to `turnTrans` (0 before the first), so that a frame touches that
    // object only when the unit turns.
    float shownFacing_ = 0;
};
