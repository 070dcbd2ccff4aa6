/*
 * Works out exchanges of blows between units and keeps what they leave of shield and hit points.
 * Init copies the attributes, derives the totals and fills the hit points; after that the
 * attacker's Attack makes a CombatInfo, which the target's Deffence turns into a dodge, a shield
 * loss or lost hit points. Both recompute the totals first, so a changed raw field counts from the
 * next exchange.
 */
#include "Static/CombatAttributes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Static/NumberText.h"
#include "Static/Saturating.h"
#include "Static/Settings.h"
#include "platform/core/Random.h"

namespace {

constexpr float kRatioCap = 2;
constexpr float kPercent = 100;
// 0.19999999 in single precision, not 0.2.
constexpr float kMissShare = 1.0f - Settings::hitBase;

// The first eleven fields, in attribute order.
constexpr std::array<float CombatAttributes::*, attributeCount> kAttributeFields{
    &CombatAttributes::attack,     &CombatAttributes::attack_per,
    &CombatAttributes::defence,    &CombatAttributes::defence_per,
    &CombatAttributes::hp,         &CombatAttributes::hp_per,
    &CombatAttributes::critical,   &CombatAttributes::criticalDamage,
    &CombatAttributes::hit,        &CombatAttributes::dodge,
    &CombatAttributes::energySpeed};

float WithPercent(float base, float percent) {
    return base + base * percent / kPercent;
}

}  // namespace

// With hitBase at about 0.8, hit 100 against dodge 200 gives 0.1 + 0.8 = 0.9; hit equal to dodge
// already reaches 1.
float CombatAttributes::HitChance(float hit, float dodge) {
    const float scaled = hit * kMissShare;
    return scaled / dodge + Settings::hitBase;
}

// Attack 110 against defence 220 gives ratio 0.5, so 110 damage at 20 reduce_per becomes 80 * 55 /
// 100 = 44.
float CombatAttributes::ReducedDamage(float attack_temp, float defence_temp, float damage,
                                      float reduce_per) {
    // Above 100 the factor below would turn negative and the hit would heal.
    if (reduce_per > kPercent) {
        return 0;
    }
    // The argument order matters: std::min returns its first argument when the comparison is
    // false, so NaN reaches the check below; swapped, it would become 2.
    float ratio = std::min(attack_temp / defence_temp, kRatioCap);
    // No attack against no defence (0 / 0) deals nothing rather than poisoning hit points.
    if (std::isnan(ratio)) {
        ratio = 0;
    }
    return (kPercent - reduce_per) * (ratio * damage) / kPercent;
}

CombatAttributes::CombatAttributes(CombatDisplay* unit) : battleUnit(unit) {}

float& CombatAttributes::Field(int index) {
    return this->*kAttributeFields[static_cast<std::size_t>(index)];
}

void CombatAttributes::ComputeDerived() {
    attack_temp = WithPercent(attack, attack_per);
    defence_temp = WithPercent(defence, defence_per);
    hp_max = WithPercent(hp, hp_per);
}

void CombatAttributes::ShowHp() {
    if (battleUnit) {
        // Empty without maximum hit points: such a unit falls at its first exchange.
        battleUnit->UpdateUI(HpFraction());
    }
}

void CombatAttributes::Init(CombatDisplay* unit, const AttributeVector& attribute_List) {
    for (int i = 0; i < attributeCount; ++i) {
        Field(i) = attribute_List[static_cast<std::size_t>(i)];
    }
    battleUnit = unit;
    ComputeDerived();
    hp_temp = hp_max;
    energy_temp = 0;
    // Showing 0 here would mark the unit to die during set-up.
    if (hp_max > 0) {
        ShowHp();
    }
}

void CombatAttributes::AttributeUpdate() {
    ComputeDerived();
    ShowHp();
}

CombatInfo CombatAttributes::Attack() {
    AttributeUpdate();
    const float roll = platform::Random::Range(0.0f, kPercent);
    const bool isCritical = roll <= critical;
    // criticalDamage comes on top of the normal damage: at 200, an attack of 110 deals 330.
    const float damage = isCritical ? attack_temp * (criticalDamage / kPercent + 1) : attack_temp;
    return CombatInfo{attack_temp, damage, hit, isCritical};
}

bool CombatAttributes::Deffence(const CombatInfo& para) {
    AttributeUpdate();
    const float chance = HitChance(para.hit, dodge);
    // An infinite or NaN chance fails this test and lands, as IEEE comparison has it.
    if (chance < 1 && platform::Random::Value() > chance) {
        if (battleUnit) {
            battleUnit->DamageShow("", false, true);
        }
        return false;
    }
    const float dmg = ReducedDamage(para.attack_temp, defence_temp, para.damage, reduce_per);
    // The shield takes the damage first and its negative rest goes to the hit points: shield 30
    // against 50 leaves -20, so 20 hit points are lost.
    shield -= dmg;
    if (shield > 0) {
        return false;
    }
    const float remainder = shield;
    shield = 0;
    hp_temp = std::max(0.0f, hp_temp + remainder);
    // The update at the start showed the hit points before this blow, so the bar needs another.
    AttributeUpdate();
    if (battleUnit) {
        battleUnit->DamageShow(NumberText::NumToNumAndChinese(SaturatingCast<std::int64_t>(dmg)),
                               para.isCritical, false);
    }
    return hp_temp <= 0;
}

// A shorter list leaves the remaining fields as they were and extra entries are ignored. The
// derived totals stay old until the next AttributeUpdate.
void CombatAttributes::SetAttributes(const std::vector<std::int64_t>& attributes) {
    const std::size_t count = std::min(attributes.size(), kAttributeFields.size());
    for (std::size_t i = 0; i < count; ++i) {
        Field(static_cast<int>(i)) = static_cast<float>(attributes[i]);
    }
}

// Waits before the first gain, has no upper limit and never ends by itself.
platform::Routine CombatAttributes::EnergyRecovery() {
    for (;;) {
        co_await platform::WaitForSeconds{1};
        energy_temp += energySpeed;
    }
}
