/*
 * Checks the combat arithmetic, first the formulas alone and then a CombatAttributes object that
 * uses them. Attack makes a CombatInfo with the damage and the critical flag; Deffence decides
 * whether the blow lands, scales it, and takes it from the shield and then from the hit points.
 * Init must come before a fight, since it derives the numbers the blows work with. Random rolls
 * are seeded, so a run repeats. Expected floats are compared without tolerance, except in the test
 * that measures a hit rate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Static/CombatAttributes.h"
#include "platform/core/Random.h"
#include "support/CaseName.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct HitCase {
    const char* name;
    float hit;
    float dodge;
    float expected;  // NaN: not a number
};

class HitChanceTest : public ::testing::TestWithParam<HitCase> {};

// The chance is hit * miss share / dodge + 0.8, with no upper limit. Half the dodge gives 100 *
// 0.2 / 200 + 0.8, about 0.9. With dodge 0 the division gives infinity, or NaN when hit is 0 as
// well.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitChanceTest,
    ::testing::Values(
        // 200 * 0.19999999f / 200 + 0.8f: the single-precision miss share, not 0.2.
        HitCase{"EqualIsExactlyOne", 200, 200, 1.0f},
        HitCase{"NoHitLandsEightyPercent", 0, 200, 0.8f},
        HitCase{"HalfTheDodge", 100, 200, 100 * (1.0f - 0.8f) / 200 + 0.8f},
        HitCase{"NoDodgeIsInfinite", 50, 0, kInf},
        HitCase{"NothingAgainstNothingIsNaN", 0, 0, std::numeric_limits<float>::quiet_NaN()}),
    testsupport::CaseName());

TEST_P(HitChanceTest, FollowsSinglePrecision) {
    const HitCase& c = GetParam();
    const float p = CombatAttributes::HitChance(c.hit, c.dodge);
    // NaN compares unequal even to itself, so EXPECT_EQ could not pass for that case.
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(p));
    } else {
        EXPECT_EQ(p, c.expected);
    }
}

TEST(HitChance, UsesTheSinglePrecisionMissShare) {
    EXPECT_EQ(1.0f - 0.8f, 0.19999999f);
    EXPECT_EQ(CombatAttributes::HitChance(1, 1), 0.19999999f + 0.8f);
}

struct DamageCase {
    const char* name;
    float attack_temp;
    float defence_temp;
    float damage;
    float reduce_per;
    float expected;
};

class ReducedDamageTest : public ::testing::TestWithParam<DamageCase> {};

// Damage is multiplied by attack / defence, at most 2, and then by the share left after the
// reduction. 300 against 100 is a ratio of 3, cut to 2: 300 * 2 = 600. 50 against 100 gives 50 *
// 0.5 = 25. A reduction of 101 percent would turn negative and ends at 0. Attack against no
// defence is an infinite ratio, also cut to 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReducedDamageTest,
    ::testing::Values(DamageCase{"EvenMatch", 110, 110, 110, 0, 110},
                      DamageCase{"RatioCappedAtTwo", 300, 100, 300, 0, 600},
                      DamageCase{"WeakAttackSquared", 50, 100, 50, 0, 25},
                      DamageCase{"HalfReduced", 110, 110, 110, 50, 55},
                      DamageCase{"OverHundredReductionIsZero", 110, 110, 110, 101, 0},
                      DamageCase{"NoDefenceCapsAtTwo", 110, 0, 330, 0, 660},
                      // Left open by the rules: no attack against no defence deals nothing.
                      DamageCase{"NothingAgainstNothing", 0, 0, 0, 0, 0}),
    testsupport::CaseName());

TEST_P(ReducedDamageTest, AppliesRatioAndReduction) {
    const DamageCase& c = GetParam();
    EXPECT_EQ(
        CombatAttributes::ReducedDamage(c.attack_temp, c.defence_temp, c.damage, c.reduce_per),
        c.expected);
}

// Names the first ten values in the order AttributeVector holds them. The eleventh, the energy
// speed, is 0 because these tests do not need it.
AttributeVector Vector(float attack, float attack_per, float defence, float defence_per, float hp,
                       float hp_per, float critical, float criticalDamage, float hit, float dodge) {
    return {attack,   attack_per,     defence, defence_per, hp, hp_per,
            critical, criticalDamage, hit,     dodge,       0};
}

TEST(CombatAttributes, InitDerivesEffectiveNumbersAndStartsFull) {
    CombatAttributes numbers(nullptr);
    // The constructor alone already sets base values, before Init replaces them.
    EXPECT_EQ(numbers.attack, 100);
    EXPECT_EQ(numbers.dodge, 200);
    numbers.Init(nullptr, Vector(100, 10, 40, 50, 1000, 50, 20, 200, 0, 0));
    // Each base value grows by its percentage: 100 * 1.10 = 110, 40 * 1.50 = 60, 1000 * 1.50 =
    // 1500. Hit points start at the maximum, energy at 0.
    EXPECT_EQ(numbers.attack_temp, 110);
    EXPECT_EQ(numbers.defence_temp, 60);
    EXPECT_EQ(numbers.hp_max, 1500);
    EXPECT_EQ(numbers.hp_temp, 1500);
    EXPECT_EQ(numbers.energy_temp, 0);

    // A second Init starts over, so nothing of the first set may remain in the derived numbers.
    numbers.Init(nullptr, AttributeVector{});
    EXPECT_EQ(numbers.attack_temp, 0);
    EXPECT_EQ(numbers.hp_max, 0);
}

TEST(CombatAttributes, CriticalRollIncludesItsEdge) {
    platform::Random::Seed(7);
    // Three units that differ only in critical chance and critical damage. With a bonus of 200
    // percent a critical blow deals 110 * (1 + 2) = 330; with a bonus of 0 it is still marked
    // critical but deals the plain 110.
    CombatAttributes always(nullptr);
    always.Init(nullptr, Vector(100, 10, 100, 0, 100, 0, 100, 200, 0, 0));
    CombatAttributes never(nullptr);
    never.Init(nullptr, Vector(100, 10, 100, 0, 100, 0, 0, 200, 0, 0));
    CombatAttributes flat(nullptr);
    flat.Init(nullptr, Vector(100, 10, 100, 0, 100, 0, 100, 0, 0, 0));
    for (int i = 0; i < 50; ++i) {
        const CombatInfo crit = always.Attack();
        EXPECT_TRUE(crit.isCritical);
        EXPECT_EQ(crit.damage, 330) << "three times the effective attack";
        EXPECT_FALSE(never.Attack().isCritical) << "only a roll of exactly 0 would";
        const CombatInfo same = flat.Attack();
        EXPECT_TRUE(same.isCritical);
        EXPECT_EQ(same.damage, 110);
    }
}

TEST(CombatAttributes, DeffencePathsOfShieldKillAndDegenerateDodge) {
    platform::Random::Seed(3);
    // Attack strength, damage, hit and the critical flag. Against defence 100 the ratio is 3, cut
    // to 2, so this blow takes 300 * 2 = 600.
    const CombatInfo blow{300, 300, 0, false};

    CombatAttributes shielded(nullptr);
    shielded.Init(nullptr, Vector(0, 0, 100, 0, 1000, 0, 0, 0, 0, 0));
    shielded.shield = 1000;
    EXPECT_FALSE(shielded.Deffence(CombatInfo{300, 300, 1e9f, false}));
    EXPECT_EQ(shielded.shield, 400) << "600 absorbed";
    EXPECT_EQ(shielded.hp_temp, 1000);
    // Of the second 600 the shield takes its last 400 and the hit points the other 200: 1000 - 200
    // = 800. Deffence returns true only once the hit points reach 0.
    EXPECT_FALSE(shielded.Deffence(CombatInfo{300, 300, 1e9f, false}));
    EXPECT_EQ(shielded.shield, 0);
    EXPECT_EQ(shielded.hp_temp, 800) << "the rest goes through";

    // Dodge 0: an infinite chance, and with hit 0 too a NaN one; both always land.
    CombatAttributes target(nullptr);
    target.Init(nullptr, Vector(0, 0, 100, 0, 1000, 0, 0, 0, 0, 0));
    for (int i = 0; i < 20; ++i) {
        // Refilled in each pass, because a second blow of 600 would otherwise bring the unit down.
        target.hp_temp = 1000;
        target.Deffence(blow);
        EXPECT_EQ(target.hp_temp, 400) << "NaN chance still lands";
    }
    target.hp_temp = 100;
    EXPECT_TRUE(target.Deffence(blow));
    EXPECT_EQ(target.hp_temp, 0) << "never below 0";
    EXPECT_TRUE(target.Deffence(blow)) << "a fallen unit still takes late hits";
    EXPECT_EQ(target.hp_temp, 0);
}

TEST(CombatAttributes, AttackerWithoutHitLandsEightyPercent) {
    platform::Random::Seed(11);
    CombatAttributes target(nullptr);
    // A landed blow takes 1 * 100 / 100 = 1 point, so 2000 tries cannot use up a million hit
    // points, and a float still shows a loss of 1 at that size.
    target.Init(nullptr, Vector(0, 0, 100, 0, 1e6f, 0, 0, 0, 0, 200));
    int landed = 0;
    constexpr int kTries = 2000;
    for (int i = 0; i < kTries; ++i) {
        const float hpBefore = target.hp_temp;
        target.Deffence(CombatInfo{100, 1, 0, false});
        landed += target.hp_temp < hpBefore ? 1 : 0;
    }
    // The spread of the rate over 2000 tries is about 0.009, so 0.04 leaves more than four times
    // that.
    EXPECT_NEAR(static_cast<double>(landed) / kTries, 0.8, 0.04);
}

// What a unit would show: every hp bar fraction and every floating text.
struct ShownNumbers : CombatDisplay {
    struct Text {
        std::string count;
        bool isCritical;
        bool isDodge;
    };
    // The value is a fraction of the full bar: 1 is full and 0 is empty.
    void UpdateUI(float hp) override { bars.push_back(hp); }
    void DamageShow(const std::string& count, bool isCritical, bool isDodge) override {
        texts.push_back({count, isCritical, isDodge});
    }
    std::vector<float> bars;
    std::vector<Text> texts;
};

TEST(CombatAttributes, TheUnitShowsItsBarTheWholeDamageAndItsDodges) {
    ShownNumbers unit;
    CombatAttributes numbers(&unit);
    numbers.Init(&unit, Vector(0, 0, 100, 0, 1000, 0, 0, 0, 0, 1e9f));
    ASSERT_EQ(unit.bars, std::vector<float>{1}) << "a full bar at set-up";

    // Hit 0 against a huge dodge: the chance is 0.8, so a few tries give a dodge.
    platform::Random::Seed(5);
    // Stops at the first dodge. The texts are cleared in each pass, so the last one belongs to the
    // latest blow.
    for (int i = 0; i < 100 && (unit.texts.empty() || !unit.texts.back().isDodge); ++i) {
        unit.texts.clear();
        numbers.hp_temp = 1000;
        numbers.Deffence(CombatInfo{100, 1, 0, false});
    }
    ASSERT_TRUE(unit.texts.back().isDodge);
    EXPECT_EQ(unit.texts.back().count, "");
    EXPECT_EQ(numbers.hp_temp, 1000) << "a dodge leaves hit points alone";

    // Without dodge the chance is infinite and the next blow is certain to land. The field can be
    // set directly, since the chance is worked out from it at each blow.
    numbers.dodge = 0;
    unit.bars.clear();
    unit.texts.clear();
    EXPECT_TRUE(numbers.Deffence(CombatInfo{200, 12000, 1, true}));
    ASSERT_EQ(unit.texts.size(), 1u);
    // 200 against 100 doubles 12000 to 24000, and 万 stands for ten thousand, hence 2.4.
    EXPECT_EQ(unit.texts[0].count, "2.4万") << "the whole blow, not the 1000 hit points left";
    EXPECT_TRUE(unit.texts[0].isCritical);
    EXPECT_FALSE(unit.texts[0].isDodge);
    EXPECT_EQ(unit.bars.back(), 0) << "an empty bar marks the unit to die";
}

TEST(CombatAttributes, SetAttributesCopiesElevenAndIgnoresTheRest) {
    CombatAttributes numbers(nullptr);
    // Thirteen values for eleven fields: the last two are dropped, which the untouched shield
    // shows. A shorter list changes only the fields it reaches, so attack_per keeps its 2 below.
    numbers.SetAttributes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    EXPECT_EQ(numbers.attack, 1);
    EXPECT_EQ(numbers.energySpeed, 11);
    EXPECT_EQ(numbers.shield, 0);
    EXPECT_EQ(numbers.attack_temp, 0) << "nothing recomputed";
    numbers.SetAttributes({50});
    EXPECT_EQ(numbers.attack, 50);
    EXPECT_EQ(numbers.attack_per, 2);
}

}  // namespace
