/*
 * Puts real fighters and monsters on a bare field and checks how they approach, turn, strike, fall
 * and show damage. The fixture builds the object pools and a BattleManager that stays inactive, so
 * the lists of living units hold what Fighter and Monster put there. Tests often set targets by
 * hand and clear activeUnit on a monster to keep it still, then step the runner and read states,
 * positions and hp. The manager's instance, its startBattle flag and the time scale are global, so
 * they have to be put back after use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Battle/BattleManager.h"
#include "Battle/DamageShow.h"
#include "Battle/Enemy.h"
#include "Battle/FlyObject.h"
#include "Character/CharacterBattle.h"
#include "Scenes/BattlePrefabs.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/CircleCollider2D.h"
#include "platform/resources/Resources.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/MonsterAnimation.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/CaseName.h"
#include "support/SceneTest.h"

namespace {

using platform::GameObject;
using platform::Vector3;

constexpr int kSecond = 64;  // frames at the runner's fixed step

// Strong enough to kill nothing quickly, and never dodging (dodge 0).
AttributeVector Sturdy(float attack = 100) {
    AttributeVector v{};
    At(v, AttributeType::attack) = attack;
    At(v, AttributeType::defence) = 100;
    At(v, AttributeType::hp) = 1e6f;
    return v;
}

// A field of real fighters and monsters under a battle manager that only holds the lists.
class BattleUnitTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The prefabs must be known before Monster asks for one by its path.
        BattlePrefabs::Register();
        LoadScene([this](platform::Scene& scene) {
            BattlePrefabs::BuildPools(scene);
            GameObject& managerObject = scene.CreateObject("BattleManager");
            managerObject.SetActive(false);  // no Start: the test fills the lists itself
            manager_ = &managerObject.AddComponent<BattleManager>();
        });
        runner.RunFrames(1);
        // Set by hand once the scene stands, together with the flag that lets units act.
        BattleManager::instance = manager_;
        BattleManager::startBattle = true;
    }

    // Clears the statics while the scene still exists, so they do not point at a destroyed manager
    // when the next test begins.
    void TearDown() override {
        BattleManager::startBattle = false;
        BattleManager::instance = nullptr;
        SceneTest::TearDown();
    }

    BattleManager& manager() { return *manager_; }

    // The weapon is given before Init, because Init takes the fighter's reach from it. Joining the
    // list comes last, once the unit is ready to be found by the other side.
    CharacterBattle& Fighter(Vector3 at,
                             platform::WeaponType weapon = platform::WeaponType::Melee1H,
                             AttributeVector attributes = Sturdy()) {
        GameObject& object = BattlePrefabs::BuildCharacter(scene(), nullptr, "Fighter", 0);
        object.transform.localPosition = at;
        auto& unit = *object.GetComponent<CharacterBattle>();
        unit.character->weaponType = weapon;
        unit.Init(attributes);
        manager().curCharacter_List.emplace_back(&unit);
        return unit;
    }

    // Mirrors Fighter but builds from the prefab and joins the enemies' list, where heroes look
    // for targets.
    Enemy& Monster(Vector3 at, AttributeVector attributes = Sturdy()) {
        GameObject& object = platform::Resources::Instantiate("Prefabs/Enemy/Goblin Variant");
        object.transform.localPosition = at;
        auto& unit = *object.GetComponent<Enemy>();
        unit.Init(attributes);
        manager().curEnemy_List.emplace_back(&unit);
        return unit;
    }

    // Texts that have run out stay in the pool switched off and are left out.
    std::vector<DamageShow*> ShownTexts() const {
        std::vector<DamageShow*> shown;
        for (GameObject* child : scene().Find("ObjectPool/DamageShowPool")->children()) {
            if (child->activeSelf()) {
                shown.push_back(child->GetComponent<DamageShow>());
            }
        }
        return shown;
    }

    BattleManager* manager_ = nullptr;
};

// Five slots surround a target. An attacker from below gets 0, then -0.5 and -1 on its own side,
// and only then 0.5 and 1 on the far side; one that is level is treated as coming from above.
TEST_F(BattleUnitTest, AttackersTakeApproachSlotsNearestFirstOnTheirSide) {
    Enemy& target = Monster({0, 0, 0});
    const std::vector<float> fromBelow{0, -0.5f, -1, 0.5f, 1};
    const std::vector<float> fromLevel{0, 0.5f, 1, -0.5f, -1};
    for (const auto& [y, expected] : {std::pair{-2.0f, fromBelow}, std::pair{0.0f, fromLevel}}) {
        // The attackers of the first round still hold their slots, so the second round starts with
        // a cleared array.
        target.attack_Arr.fill(nullptr);
        std::vector<CharacterBattle*> attackers;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            CharacterBattle& attacker = Fighter({-5, y, 0});
            EXPECT_FLOAT_EQ(target.GetAttackOffset(attacker).y, expected[i])
                << "attacker " << i << " at y " << y;
            attackers.push_back(&attacker);
        }
        CharacterBattle& sixth = Fighter({-5, y, 0});
        // With the five slots taken, the sixth gets some offset between 0 and 1 on its own side
        // without claiming a place.
        const float spare = target.GetAttackOffset(sixth).y;
        if (y < 0) {
            EXPECT_TRUE(spare >= -1 && spare <= 0) << spare;
        } else {
            EXPECT_TRUE(spare >= 0 && spare <= 1) << spare;
        }
        for (const auto& holder : target.attack_Arr) {
            EXPECT_NE(holder.get(), &sixth) << "the sixth holds no slot";
        }
        // A destroyed holder frees its slot.
        platform::Destroy(attackers[0]->gameObject());
        // Destruction takes effect with the next frame; after that the holder's reference is empty
        // and asking again gives the sixth slot 0.
        runner.RunFrames(1);
        EXPECT_EQ(target.GetAttackOffset(sixth).y, 0) << "slot 0 again";
    }
}

TEST_F(BattleUnitTest, CharactersReachOneUnitUpOrDownEnemiesWalkToWithinATenth) {
    // Level with slot 0 of each other, 0.8 apart vertically, 2 apart horizontally.
    CharacterBattle& hero = Fighter({-1, 0.8f, 0});
    Enemy& monster = Monster({1, 0, 0});
    // Targets are set by hand so that both act in the first frame instead of spending it on the
    // search.
    hero.target = &monster;
    monster.target = &hero;
    runner.RunFrames(1);
    // A height difference of 0.8 is within the hero's 1 but beyond the monster's 0.1, so one
    // strikes while the other still walks. The 2 units between them sideways are within reach for
    // both.
    EXPECT_EQ(hero.curState, BattleState::Attack) << "within 1: no walking";
    EXPECT_FLOAT_EQ(hero.transform().position().y, 0.8f);
    EXPECT_EQ(monster.curState, BattleState::Run);

    ASSERT_TRUE(runner.RunUntil([&] { return monster.curState == BattleState::Attack; }, kSecond));
    const float gap = hero.transform().position().y - monster.transform().position().y;
    EXPECT_LE(std::abs(gap), 0.1f);
    EXPECT_FLOAT_EQ(monster.transform().position().x, 1) << "in reach: vertical steps only";
}

// Each aims below the other: the staff at 0 - 0.5 = -0.5, the monster at 0.9 - 1 = -0.1. As both
// move down both goals sink, so offsets kept for good would lead the pair down without end.
TEST_F(BattleUnitTest, TwoUnitsEachHoldingASlotBelowTheOtherMeetInsteadOfWalkingOffTheField) {
    // As two are left once they have passed each other: each claimed its slot from below.
    CharacterBattle& staff = Fighter({-6, 0.9f, 0}, platform::WeaponType::Firearm1H);
    Enemy& monster = Monster({-4, 0, 0});
    staff.target = &monster;
    staff.target_Offset = {0, -0.5f, 0};
    monster.target = &staff;
    monster.target_Offset = {0, -1, 0};
    // The two may strike in different frames, so each strike is remembered once seen.
    bool staffStruck = false;
    bool monsterStruck = false;
    EXPECT_TRUE(runner.RunUntil(
        [&] {
            staffStruck = staffStruck || staff.curState == BattleState::Attack;
            monsterStruck = monsterStruck || monster.curState == BattleState::Attack;
            return staffStruck && monsterStruck;
        },
        5 * kSecond))
        << "the staff " << (staffStruck ? "struck" : "never struck") << ", the monster "
        << (monsterStruck ? "struck" : "never struck");
    // Bounds the drift: neither may have sunk a full unit below the monster's starting height.
    EXPECT_GT(staff.transform().position().y, -1);
    EXPECT_GT(monster.transform().position().y, -1);
}

TEST_F(BattleUnitTest, FightersFaceTheirTargetAsItChangesSidesAndAgainAfterInit) {
    CharacterBattle& hero = Fighter({0, 0, 0});
    Enemy& monster = Monster({6, 0, 0});  // out of reach: both walk, and walkers turn
    const auto facing = [](const BattleUnit& unit) {
        // A scale of 1 on the turning part faces right and -1 faces left.
        return unit.turnTrans->transform.localScale.x;
    };
    hero.target = &monster;
    monster.target = &hero;
    runner.RunFrames(1);
    EXPECT_EQ(facing(hero), 1);
    EXPECT_EQ(facing(monster), -1);

    monster.transform().localPosition = {-6, 0, 0};
    runner.RunFrames(1);
    EXPECT_EQ(facing(hero), -1) << "the hero turns as the monster passes it";
    EXPECT_EQ(facing(monster), 1);

    // A new battle starts from whatever facing the object was left with.
    monster.turnTrans->transform.localScale.x = -1;
    monster.Init(Sturdy());
    monster.target = &hero;
    runner.RunFrames(1);
    EXPECT_EQ(facing(monster), 1);
}

TEST_F(BattleUnitTest, AFreshTargetIsApproachedFromTheNextFrameAndScaledTimeSpeedsTheWalk) {
    CharacterBattle& hero = Fighter({-6, 0, 0});
    Enemy& monster = Monster({4, 0, 0});
    // Holds the monster in place, so the distance covered is the hero's own.
    monster.activeUnit = false;
    runner.RunFrames(1);
    EXPECT_EQ(hero.target.get(), &monster);
    EXPECT_EQ(hero.curState, BattleState::Idle) << "the frame of the search idles";
    runner.RunFrames(kSecond);
    // 64 frames are one second, so the walk leads from -6 to -4.
    EXPECT_NEAR(hero.transform().position().x, -4, 0.05) << "2 units a second";
    platform::Time::timeScale = 2;
    // Half a second's frames at double speed give one second of game time, again 2 units, from -4
    // to -2.
    runner.RunFrames(kSecond / 2);
    EXPECT_NEAR(hero.transform().position().x, -2, 0.05) << "double speed walks twice as far";
    // The scale is global and would otherwise speed up whatever runs next.
    platform::Time::timeScale = 1;
}

TEST_F(BattleUnitTest, AHitLandsAfterAThirdOfASecondOnTheTargetOfThatMoment) {
    CharacterBattle& hero = Fighter({0, 0, 0});
    Enemy& first = Monster({1, 0, 0});
    first.activeUnit = false;
    hero.target = &first;
    runner.RunFrames(1);
    ASSERT_EQ(hero.curState, BattleState::Attack);
    EXPECT_FALSE(hero.canAttack);
    // The start of the swing, against which the length of the whole attack cycle is measured
    // below.
    const double swung = platform::Time::time;

    // The first target falls before the blow; a second one comes into reach.
    first.UpdateUI(0);
    // At 2 units it is within the melee reach of 3, so the hero can take it as a target without
    // walking.
    Enemy& second = Monster({2, 0, 0});
    second.activeUnit = false;
    const float secondHp = second.combatAttributes.hp_temp;
    runner.RunFrames(2);
    EXPECT_EQ(hero.target.get(), &second) << "dropped the fallen one, found the next";
    // With the two frames before, 2/64 s, this makes about 0.33 s since the swing began, just
    // enough for the blow to land.
    runner.RunGameSeconds(0.3);
    EXPECT_LT(second.combatAttributes.hp_temp, secondHp) << "the cycle hits the new target";
    EXPECT_FALSE(hero.canAttack);
    ASSERT_TRUE(runner.RunUntil([&] { return hero.canAttack; }, 3 * kSecond));
    // The wait looks once a frame, so the end of the cycle may be off by up to two frames.
    EXPECT_NEAR(platform::Time::time - swung, 2.0, 2.0 / kSecond) << "the cycle is two seconds";
}

TEST_F(BattleUnitTest, AFighterFallsOnceAndLeavesTheLists) {
    CharacterBattle& hero = Fighter({0, 0, 0});
    hero.UpdateUI(0);
    runner.RunFrames(1);
    EXPECT_EQ(hero.curState, BattleState::Dead);
    EXPECT_TRUE(manager().curCharacter_List.empty());
    // Either way of falling will do, so the test does not depend on which one was picked.
    const auto stance = hero.character->stance();
    EXPECT_TRUE(stance == platform::RigStance::FallenBackward ||
                stance == platform::RigStance::FallenForward);
    EXPECT_FALSE(hero.circleCollider->enabled());
    EXPECT_TRUE(hero.hp_Slider->gameObject().activeInHierarchy()) << "its bar stays";

    Enemy& monster = Monster({3, 0, 0});
    monster.UpdateUI(0);
    runner.RunFrames(1);
    EXPECT_EQ(monster.anim->current(), "Dead");
    EXPECT_FALSE(monster.anim->loop());
    // Here the two kinds differ: a fallen monster loses its bar, while a fallen hero keeps it.
    EXPECT_FALSE(monster.hp_Slider->gameObject().activeSelf());
    EXPECT_TRUE(manager().curEnemy_List.empty());
}

TEST_F(BattleUnitTest, SlashAndJabAlternateAcrossBattles) {
    CharacterBattle& hero = Fighter({0, 0, 0});
    Enemy& monster = Monster({1, 0, 0});
    monster.activeUnit = false;
    hero.target = &monster;
    std::vector<bool> slashes;
    for (int battle = 0; battle < 2; ++battle) {
        hero.Init(Sturdy());
        hero.target = &monster;
        for (int swing = 0; swing < 2; ++swing) {
            ASSERT_TRUE(
                runner.RunUntil([&] { return hero.curState == BattleState::Attack; }, 3 * kSecond));
            slashes.push_back(hero.lastSlash);
            // Steps past the frame of the strike, so the next wait does not meet the same swing
            // again.
            runner.RunFrames(1);
        }
    }
    EXPECT_EQ(slashes, (std::vector<bool>{true, false, true, false}));
}

TEST_F(BattleUnitTest, InitEndsASwingFromTheBattleBefore) {
    CharacterBattle& hero = Fighter({0, 0, 0});
    Enemy& monster = Monster({1, 0, 0});
    monster.activeUnit = false;
    hero.target = &monster;
    runner.RunFrames(1);
    ASSERT_FALSE(hero.canAttack);
    const float before = monster.combatAttributes.hp_temp;

    // Stops new swings, so any loss of hp from here on could only come from the one begun before
    // Init.
    BattleManager::startBattle = false;  // between battles nobody acts
    hero.Init(Sturdy());
    hero.target = &monster;
    // Longer than the two-second cycle, so an old swing still running would have landed by then.
    runner.RunGameSeconds(2.5);
    EXPECT_EQ(monster.combatAttributes.hp_temp, before) << "the old swing never lands";
    EXPECT_TRUE(hero.canAttack);
    // The swing's sound object must be off as well, since nothing is left that would switch it off
    // later.
    EXPECT_FALSE(hero.swardSound->gameObject().activeSelf());
}

TEST_F(BattleUnitTest, AnArrowFliesTenUnitsInAThirdOfASecond) {
    CharacterBattle& archer = Fighter({-5, 0, 0}, platform::WeaponType::Bow);
    // The reach equals the distance from -5 to 5, so the archer need not take a step.
    EXPECT_EQ(archer.attackLength, 10);
    Enemy& monster = Monster({5, 0, 0});
    monster.activeUnit = false;
    archer.target = &monster;
    runner.RunFrames(1);
    ASSERT_EQ(archer.curState, BattleState::Attack) << "shoots from where it stands";
    GameObject* pool = scene().Find("ObjectPool/ArrowPool");
    ASSERT_EQ(pool->children().size(), 1u);
    auto& arrow = *pool->children().front()->GetComponent<FlyObject>();
    EXPECT_TRUE(arrow.active);
    // The monster stands at height 0, so the arrow is aimed 1.5 above its feet.
    EXPECT_NEAR(arrow.targetPos.y, 1.5f, 1e-5);
    runner.RunGameSeconds(0.25);
    EXPECT_TRUE(arrow.gameObject().activeSelf());
    // Ten units in a third of a second is 30 a second; a quarter of a second covers 7.5, from -5
    // to 2.5.
    EXPECT_GT(arrow.transform().position().x, 2.5f);
    // Brings the flight to 0.35 s, past both the arrival and the time limit.
    runner.RunGameSeconds(0.1);
    EXPECT_FALSE(arrow.gameObject().activeSelf()) << "gone by arrival or 0.3 s";
    EXPECT_LT(monster.combatAttributes.hp_temp, monster.combatAttributes.hp_max);
}

// One kind of damage text with the colour it should take. The side comes first: on a hero the
// character colour wins over both dodge and critical, which count only on a monster.
struct ColourCase {
    const char* name;
    bool onCharacter;
    bool isCritical;
    bool isDodge;
    const char* text;
    platform::Color colour;
};

class DamageTextTest : public BattleUnitTest, public ::testing::WithParamInterface<ColourCase> {};

INSTANTIATE_TEST_SUITE_P(
    Colours, DamageTextTest,
    ::testing::Values(
        ColourCase{"PlainOnEnemyWhite", false, false, false, "110", DamageShow::normalColor},
        ColourCase{"CriticalOnEnemyYellow", false, true, false, "330", DamageShow::criticalColor},
        ColourCase{"DodgeByEnemyCyan", false, false, true, "闪避", DamageShow::dodgeColor},
        ColourCase{"DodgeByHeroStaysCharacterColour", true, false, true, "闪避",
                   DamageShow::characterColor},
        ColourCase{"CriticalOnHeroCharacterColour", true, true, false, "330",
                   DamageShow::characterColor}),
    testsupport::CaseName());

TEST_P(DamageTextTest, ShowsTextAndColourAboveTheUnitForAThirdOfASecond) {
    const ColourCase& c = GetParam();
    // Both branches are cast to the common base, as the conditional needs a single type.
    BattleUnit& unit = c.onCharacter ? static_cast<BattleUnit&>(Fighter({0, 0, 0}))
                                     : static_cast<BattleUnit&>(Monster({0, 0, 0}));
    // A dodge is passed with an empty text, so the word shown for it must come from the unit or
    // the text itself.
    unit.DamageShow(c.isDodge ? "" : c.text, c.isCritical, c.isDodge);
    auto shown = ShownTexts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->text->text, c.text);
    EXPECT_EQ(shown[0]->text->color, c.colour);
    EXPECT_GT(shown[0]->text->outlineWidth, 0) << "legible over the sky";
    const auto at = shown[0]->transform().position();
    // The unit stands at the origin, so the position is the offset itself: 3 to 4 up and at most
    // half a unit to either side.
    EXPECT_TRUE(at.y >= 3 && at.y <= 4 && std::abs(at.x) <= 0.5f) << at.x << "," << at.y;
    runner.RunGameSeconds(0.3);
    // One more frame, so that a text ending right at 0.3 s has been put away.
    runner.RunFrames(1);
    EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(BattleUnitTest, TheDamagePoolGrowsToTheMostShownAtOnceThenReuses) {
    Enemy& monster = Monster({0, 0, 0});
    // No frame runs between the calls, so none of the texts is free again and the pool has to hold
    // 30.
    for (int i = 0; i < 30; ++i) {
        monster.DamageShow("1", false, false);
    }
    GameObject* pool = scene().Find("ObjectPool/DamageShowPool");
    EXPECT_EQ(pool->children().size(), 30u);
    // Outlasts the texts' third of a second, so the 30 are back in the pool and the next call can
    // take one of them instead of adding a 31st.
    runner.RunGameSeconds(0.5);
    monster.DamageShow("1", false, false);
    EXPECT_EQ(pool->children().size(), 30u);
    EXPECT_EQ(ShownTexts().size(), 1u);
}

TEST_F(BattleUnitTest, ReachFollowsTheWeaponCarriedAtInit) {
    const std::vector<std::pair<platform::WeaponType, float>> reach{
        {platform::WeaponType::Melee1H, 3},
        {platform::WeaponType::Melee2H, 4},
        {platform::WeaponType::MeleePaired, 3},
        {platform::WeaponType::Bow, 10},
        {platform::WeaponType::Firearm1H, 8}};
    CharacterBattle& hero = Fighter({0, 0, 0});
    for (const auto& [weapon, length] : reach) {
        // Changes the weapon on the same fighter. The reach follows with the Init after it, which
        // must overwrite the value of the weapon before.
        hero.character->weaponType = weapon;
        hero.Init(Sturdy());
        EXPECT_EQ(hero.attackLength, length) << static_cast<int>(weapon);
    }
}

}  // namespace
