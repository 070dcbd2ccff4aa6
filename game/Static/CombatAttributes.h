#pragma once

#include <cstdint>
#include <vector>

#include "Static/AttributeType.h"
#include "Static/CombatDisplay.h"
#include "Static/CombatInfo.h"
#include "platform/core/Routine.h"

// A unit's battle numbers, rebuilt at every battle set-up. All arithmetic stays in 32-bit
// floats so that degenerate values (dodge 0, defence 0) follow IEEE rules.
class CombatAttributes {
public:
    // The chance that an attack with `hit` lands on a defender with `dodge`; may be infinite or
    // NaN, and both count as a sure hit.
    static float HitChance(float hit, float dodge);
    // Damage after the attack-to-defence ratio (capped at 2) and the reduction.
    static float ReducedDamage(float attack_temp, float defence_temp, float damage,
                               float reduce_per);

    // `unit` may be null for a unit-less calculation: nothing is then shown.
    explicit CombatAttributes(CombatDisplay* unit);

    void Init(CombatDisplay* unit, const AttributeVector& attribute_List);
    void AttributeUpdate();
    CombatInfo Attack();
    // True when this unit is at 0 hit points after the hit.
    bool Deffence(const CombatInfo& para);
    void SetAttributes(const std::vector<std::int64_t>& attributes);
    platform::Routine EnergyRecovery();

    float attack = 100;
    float attack_per = 10;
    float defence = 100;
    float defence_per = 10;
    float hp = 1000;
    float hp_per = 0;
    float critical = 20;
    float criticalDamage = 200;
    float hit = 0;
    float dodge = 200;
    float energySpeed = 100;
    float shield = 0;
    float reduce_per = 0;
    float normal_dam = 0;
    float earth_dam = 0;
    float water_dam = 0;
    float wind_dam = 0;
    float fire_dam = 0;
    float light_dam = 0;
    float dark_dam = 0;
    float normal_res = 0;
    float earth_res = 0;
    float water_res = 0;
    float wind_res = 0;
    float fire_res = 0;
    float light_res = 0;
    float dark_res = 0;
    float attack_temp = 0;
    float defence_temp = 0;
    float hp_temp = 0;
    float hp_max = 0;
    float energy_temp = 0;
    // The owning unit, which outlives the numbers it owns.
    CombatDisplay* battleUnit = nullptr;

    // What is left of the hit points, 0..1; a unit without maximum hit points reads as empty.
    float HpFraction() const { return hp_max > 0 ? hp_temp / hp_max : 0; }

private:
    float& Field(int index);
    void ComputeDerived();
    void ShowHp();
};
