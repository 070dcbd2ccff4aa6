/*
 * Drives a fighter through a battle. While a battle runs, Update first chooses a wanted state in
 * toState from the target's condition and distance, then EnterState hands it to the subclass's
 * Idle, Run, Attack or Dead. Attackers spread out by claiming slots in their target's attack_Arr,
 * and Step walks along the moveDir that ChooseState computed. Damage arrives through
 * combatAttributes, and UpdateUI turns 0 hit points into a wanted Dead, which ChooseState can no
 * longer overwrite. Init must run before each battle, as it clears what the last one left.
 */
#include "Battle/BattleUnit.h"

#include <algorithm>
#include <cmath>

#include "Battle/BattleManager.h"
#include "Battle/DamageShow.h"
#include "Battle/ObjectPools.h"
#include "DataBase/Buff.h"
#include "DataBase/Skill.h"
#include "Static/Settings.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/CircleCollider2D.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

using platform::Vector3;

constexpr int kSkillCapacity = 3;
constexpr float kBossScale = 1.5f;
constexpr float kMinDirection = 0.00001f;
// Walking stops vertically once within this of the slot line.
constexpr float kVerticalArrival = 0.1f;
// Orders of trying the slots, as indexes into attack_Pos. With the default positions an attacker
// from below tries 0, -0.5, -1, then 0.5, 1; the other order mirrors this, so the far side comes
// last.
constexpr std::array<int, BattleUnit::kSlotCount> kFromBelow{0, 1, 3, 2, 4};
constexpr std::array<int, BattleUnit::kSlotCount> kFromLevelOrAbove{0, 2, 4, 1, 3};

}  // namespace

BattleUnit::BattleUnit() {
    skill_List.reserve(kSkillCapacity);
}

BattleUnit::~BattleUnit() = default;

platform::GameObject& BattleUnit::TakeFromPool(platform::GameObject& pool,
                                               std::string_view prefab) {
    if (platform::GameObject* idle = pool.FirstInactiveChild()) {
        idle->SetActive(true);
        return *idle;
    }
    // Joined to the pool so that a later call can hand it out again once it is inactive.
    auto& created = platform::Resources::Instantiate(prefab);
    created.SetParent(&pool, true);
    return created;
}

platform::Vector3 BattleUnit::position() const {
    return transform().position();
}

platform::Vector3 BattleUnit::drawnPosition() const {
    return position() + Vector3{standAside_, 0, 0};
}

// Moves only the drawn body; range and targeting use position(). With a scale of 1.5, a step of
// 0.3 becomes a local x of 0.2.
void BattleUnit::StandAside(float x) {
    standAside_ = x;
    if (body) {
        // In the unit's own scale: a boss is drawn larger.
        const float scale = transform().localScale.x;
        body->transform.localPosition.x = scale != 0 ? x / scale : 0;
    }
}

void BattleUnit::LiftHpBar(float y) {
    hpBarLift_ = y;
    if (hpBarCanvas) {
        const float scale = transform().localScale.y;
        // Counted from the template's height, so repeated lifts replace each other instead of
        // adding up.
        hpBarCanvas->transform.localPosition.y = hpBarHeight_ + (scale != 0 ? y / scale : 0);
    }
}

void BattleUnit::Awake() {
    // The resting height has to be read before the first LiftHpBar, which Init calls with 0 and
    // which overwrites the bar's local y.
    if (hpBarCanvas) {
        hpBarHeight_ = hpBarCanvas->transform.localPosition.y;
    }
    circleCollider = GetComponent<platform::CircleCollider2D>();
    damageShowPool = ObjectPools::Find(gameObject().scene(), ObjectPools::damageShow);
}

void BattleUnit::OnEnable() {
    ShowHpBar(true);
}

void BattleUnit::OnDisable() {
    ShowHpBar(false);
}

void BattleUnit::ShowHpBar(bool shown) {
    if (hp_Slider) {
        hp_Slider->gameObject().SetActive(shown);
    }
}

int BattleUnit::CompareTo(const BattleUnit& other) const {
    const float own = position().y;
    const float theirs = other.position().y;
    if (own == theirs) {
        return 0;
    }
    return own > theirs ? -1 : 1;
}

// Only asks for death; the unit's next active Update calls Dead.
void BattleUnit::UpdateUI(float hp) {
    if (hp_Slider) {
        hp_Slider->SetValue(hp);
    }
    if (hp <= 0) {
        toState = BattleState::Dead;
    }
}

void BattleUnit::Init(const AttributeVector& attribute_List) {
    StopAttackCycle();
    if (circleCollider) {
        circleCollider->SetEnabled(true);
    }
    // The last battle's enemies are still in the scene until the frame ends.
    target = nullptr;
    target_Offset = {};
    attack_Arr.fill(nullptr);
    // No real facing is 0, so the next Turn writes the scale even if the direction is the same as
    // before.
    shownFacing_ = 0;
    StandAside(0);
    LiftHpBar(0);
    combatAttributes.Init(this, attribute_List);
    skill_List.clear();
    buff_List.clear();
    curState = toState = BattleState::Idle;
    activeUnit = true;
    canAttack = true;
    attackCD = Settings::attackCD;
    Idle();
}

void BattleUnit::DeInit() {
    skill_List.clear();
    buff_List.clear();
    curState = toState = BattleState::Idle;
    activeUnit = false;
    Idle();
}

void BattleUnit::StartAttackCycle(platform::Routine routine) {
    StopAttackCycle();
    attackCycle_ = StartCoroutine(std::move(routine));
}

void BattleUnit::StopAttackCycle() {
    StopCoroutine(attackCycle_);
    attackCycle_ = 0;
}

// The target is read when the blow lands, so one that was destroyed or dropped since the cycle
// began takes no hit.
void BattleUnit::Strike() {
    if (curState == BattleState::Dead || !target) {
        return;
    }
    const CombatInfo info = combatAttributes.Attack();
    target->combatAttributes.Deffence(info);
}

void BattleUnit::Update() {
    if (!BattleManager::startBattle || !activeUnit) {
        return;
    }
    if (toState != BattleState::Dead) {
        ChooseState();
    }
    // Dead is entered on each frame until curState itself reads Dead; after that the unit does
    // nothing more.
    if (curState != BattleState::Dead) {
        EnterState();
    }
}

void BattleUnit::ChooseState() {
    if (!target) {
        toState = BattleState::Idle;
        FindTarget();
        return;
    }
    if (target->UnitIsDead()) {
        // Frees the slot the dead target held around this unit, so another attacker can claim it.
        // It must come before target is cleared.
        ClearAttackUnit(*target);
        target = nullptr;
        toState = BattleState::Idle;
        FindTarget();
        return;
    }
    // Comes before moveDir is computed, because it may replace target_Offset.
    KeepSlotOnOwnSide();
    const Vector3 own = position();
    const Vector3 goal = target->position();
    moveDir = goal + target_Offset - own;
    // Horizontal reach is measured to the target itself, vertical reach to the claimed slot. With
    // the default lengths 3 and 1, a unit 2 to the side and 1 below, holding the -0.5 slot, is 0.5
    // off its line and in range.
    const bool inRange =
        std::abs(goal.x - own.x) <= attackLength && std::abs(moveDir.y) <= length_y;
    if (inRange) {
        toState = canAttack ? BattleState::Attack : BattleState::Idle;
    } else {
        toState = BattleState::Run;
    }
}

void BattleUnit::KeepSlotOnOwnSide() {
    // Slots are claimed on the attacker's side of the target. Once the two have passed each
    // other the slot is claimed afresh: two units each holding a slot below the other would
    // chase each other off the field and the battle would never end.
    const float side = position().y - target->position().y;
    // A negative product means opposite sides: a unit 0.4 above with an offset of -0.5 gives -0.2.
    // A level slot gives 0 and is kept.
    if (side * target_Offset.y >= 0) {
        return;
    }
    // The old slot is released first, otherwise this unit would hold two.
    target->ClearAttackUnit(*this);
    target_Offset = target->GetAttackOffset(*this);
    if (side * target_Offset.y < 0) {
        // Every slot on this side is held: the level line, which no one can chase.
        target->ClearAttackUnit(*this);
        target_Offset = {};
    }
}

void BattleUnit::EnterState() {
    switch (toState) {
        case BattleState::Idle:
            Idle();
            break;
        case BattleState::Run:
            Run(kWalk);
            break;
        case BattleState::Attack:
            Attack();
            break;
        case BattleState::Dead:
            Dead();
            break;
    }
}

bool BattleUnit::Step() {
    const float distance = moveSpeed * platform::Time::deltaTime;
    Vector3 step{};
    // Near enough in x, the unit only closes the height difference at full speed; farther away it
    // heads straight for the slot. At speed 2 and a frame of 0.02 seconds either step is 0.04
    // long.
    if (std::abs(moveDir.x) <= attackLength && std::abs(moveDir.y) > kVerticalArrival) {
        step.y = moveDir.y >= 0 ? distance : -distance;
    } else if (std::abs(moveDir.x) > attackLength) {
        const float length =
            std::sqrt(moveDir.x * moveDir.x + moveDir.y * moveDir.y + moveDir.z * moveDir.z);
        if (length >= kMinDirection) {
            step = moveDir * (distance / length);
        }
    } else {
        return false;
    }
    transform().SetPosition(position() + step);
    return true;
}

// Claims the first free slot for the attacker and returns its offset from this unit. It does not
// look for a slot the attacker already holds, so a caller claiming afresh must release that one
// first.
platform::Vector3 BattleUnit::GetAttackOffset(BattleUnit& attacker) {
    const bool below = attacker.position().y < position().y;
    for (int slot : below ? kFromBelow : kFromLevelOrAbove) {
        auto& holder = attack_Arr[static_cast<std::size_t>(slot)];
        if (!holder) {
            holder = &attacker;
            return attack_Pos[static_cast<std::size_t>(slot)];
        }
    }
    // With all five slots held, the attacker gets a random height on its own side, and no claim is
    // recorded.
    return {0, below ? platform::Random::Range(-1.0f, 0.0f) : platform::Random::Range(0.0f, 1.0f),
            0};
}

void BattleUnit::ClearAttackUnit(const BattleUnit& unit) {
    for (auto& holder : attack_Arr) {
        if (holder == &unit) {
            holder = nullptr;
        }
    }
}

// Only x matters, and a target straight above or below counts as being to the right.
void BattleUnit::Turn(platform::Vector3 targetPos) {
    const float facing = targetPos.x >= position().x ? 1.0f : -1.0f;
    if (facing == shownFacing_ || !turnTrans) {
        return;
    }
    turnTrans->transform.localScale = {facing, 1, 1};
    shownFacing_ = facing;
}

void BattleUnit::AddBuff(const std::shared_ptr<Buff>& buff) {
    // Compares pointers: the same Buff object is listed once, while two separate objects with
    // equal contents both stay.
    if (std::ranges::find(buff_List, buff) == buff_List.end()) {
        buff_List.push_back(buff);
    }
}

void BattleUnit::RemoveBuff(const std::shared_ptr<Buff>& buff) {
    std::erase(buff_List, buff);
}

// Counts a death that is wanted but not yet entered, so attackers drop the unit without waiting
// for its own Update.
bool BattleUnit::UnitIsDead() const {
    return curState == BattleState::Dead || toState == BattleState::Dead;
}

void BattleUnit::SetBoss(platform::Slider& bar, const std::string& name) {
    isBoss = true;
    // The unit's own bar is hidden before hp_Slider is redirected, since ShowHpBar acts on
    // whichever bar is current.
    ShowHpBar(false);
    hp_Slider = &bar;
    ShowHpBar(true);
    if (auto* label = bar.gameObject().GetComponentInChildren<platform::Text>(true)) {
        label->text = name;
    }
    auto& scale = transform().localScale;
    // Multiplies the present scale, so a second call on the same unit would give 2.25.
    scale.x *= kBossScale;
    scale.y *= kBossScale;
}

void BattleUnit::DamageShow(const std::string& count, bool isCritical, bool isDodge) {
    if (!damageShowPool) {
        return;
    }
    // The global qualifier is needed because this method's name hides the class DamageShow.
    auto& shown = TakeFromPool(*damageShowPool, ::DamageShow::prefab);
    shown.transform.SetPosition(drawnPosition() + Vector3{0, hight, 0});
    if (auto* text = shown.GetComponent<::DamageShow>()) {
        text->SetDamageShow(count, isCritical, isDodge, isCharacter);
    }
}
