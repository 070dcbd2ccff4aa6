/*
 * Checks the rules of the battle loop: when a wave ends, when a battle is won or lost, where
 * enemies stand, and what a new set-up leaves of the last one. Tests write small stages as text,
 * in which ";" separates waves and "/" separates groups within a wave, start them through the
 * battle panel, and fell units directly instead of waiting for blows. Falling units decide nothing
 * by themselves: the loop passes once a second of game time and acts on what it then finds, so
 * most tests fell units, run about two seconds of frames and look at the wave index or the outcome
 * panels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Battle/BattleManager.h"
#include "Battle/BattlePanel.h"
#include "Battle/BattleUnit.h"
#include "BattleSceneFixture.h"
#include "Character/CharacterBattle.h"
#include "DataBase/Adventure.h"
#include "Managers/GameManager.h"
#include "Static/ContentError.h"
#include "platform/core/QuitRequest.h"
#include "platform/core/Time.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiDriver.h"
#include "support/CaseName.h"

namespace {

// Builds its stages from scratch, each with a row and a save of its own, so the shipped stages and
// their stars are not touched.
class BattleManagerTest : public testsupport::BattleSceneFixture {
protected:
    void SetUp() override {
        BattleSceneFixture::SetUp();
        // Read only after the base set-up, which has to load the database first. Any existing
        // enemy would do, since each stage supplies its own attributes.
        enemyId = GameManager::instance->GetDataBaseID().EnemyDB.front()->ID;
    }

    // A stage of its own; enemies given "hp>1" fall to the first blow.
    std::shared_ptr<Adventure> Stage(const std::string& enemys, const std::string& normal = "hp>1",
                                     const std::string& boss = "hp>1") {
        // Elite enemies share the attributes of normal ones here; a test that needs them apart has
        // to change the row afterwards.
        auto type = std::make_shared<AdventureType>();
        type->ID = 199000001;
        type->Chapter = 9;
        type->Num = 4;
        type->StarCondition = "30";
        type->Enemys = enemys;
        type->Normal = normal;
        type->Elite = normal;
        type->Boss = boss;
        auto save = std::make_shared<AdventureSave>();
        save->ID = type->ID;
        return std::make_shared<Adventure>(type, save);
    }
    // One group as id*kind>count: with an ID of 7, Enemy(2, 1) gives "7*2>1", one boss.
    std::string Enemy(int kind, int count) const {
        return std::to_string(enemyId) + "*" + std::to_string(kind) + ">" + std::to_string(count);
    }

    // The first wave is in place when this returns, so tests may read the enemy lists without
    // running a frame.
    void Fight(const std::shared_ptr<Adventure>& stage) { panel().PanelInit(stage); }

    static void Fell(BattleUnit& unit) { unit.UpdateUI(0); }
    void KillWave() {
        // Only the current wave falls; enemies of later waves already exist in enemy_List and stay
        // alive. The copy keeps the walk valid while units leave the list.
        for (auto unit : std::vector(manager().curEnemy_List)) {
            Fell(*unit);
        }
    }
    // Also false while a parent is hidden, and for an empty reference.
    bool Shown(const platform::Ref<platform::GameObject>& object) const {
        return object && object->activeInHierarchy();
    }

    int enemyId = 0;
};

TEST_F(BattleManagerTest, AOneWaveStageIsWonAtTheLoopPassAfterItsLastEnemyFalls) {
    Fight(Stage(Enemy(0, 1)));
    ASSERT_EQ(manager().curEnemy_List.size(), 1u);
    EXPECT_TRUE(BattleManager::startBattle);
    EXPECT_EQ(manager().battleCharacterNum, 1) << "no companion hired: the hero alone";

    // The one test here that lets the hero do the work, so it may take many frames.
    ASSERT_TRUE(runner.RunUntil([&] { return manager().curEnemy_List.empty(); }, kMostFrames))
        << "the hero walks up and strikes";
    EXPECT_FALSE(Shown(panel().successPanel)) << "the outcome waits for the loop";
    EXPECT_EQ(manager().curEnemyWave, 0);

    // Two seconds hold at least one pass of the loop. Until that pass curEnemyWave stays 0
    // although no enemy is left.
    ASSERT_TRUE(runner.RunUntil([&] { return panel().battleOver(); }, 64 * 2));
    EXPECT_EQ(manager().curEnemyWave, 1) << "wave 1 reported before the victory";
    EXPECT_TRUE(manager().enemy_List.empty());
    EXPECT_TRUE(Shown(panel().successPanel));
    EXPECT_FALSE(Shown(panel().failPanel));
    EXPECT_EQ(platform::Time::timeScale, 0) << "a finished battle stands still";
}

TEST_F(BattleManagerTest, AQuitDuringSetUpLeavesTheStageNeitherFoughtNorWon) {
    auto stage = Stage(Enemy(0, 3) + ";" + Enemy(2, 1));
    // The request is raised before set-up begins and cleared right after it, because it is global
    // and would otherwise reach the frames below and the tests that follow.
    platform::QuitRequest::Raise();
    Fight(stage);
    platform::QuitRequest::Clear();

    EXPECT_FALSE(BattleManager::startBattle);
    EXPECT_TRUE(manager().enemy_List.empty());
    // Time for about three passes: a loop started by mistake would find no enemies and report a
    // victory.
    runner.RunGameSeconds(3);
    EXPECT_FALSE(panel().battleOver());
    EXPECT_EQ(stage->adventureSave->Stars, 0);
}

TEST_F(BattleManagerTest, DefeatWinsOverVictoryInTheSamePass) {
    Fight(Stage(Enemy(0, 2)));
    runner.RunFrames(1);
    // Both sides fall between two passes, so the next pass finds both empty and has to choose.
    KillWave();
    for (auto unit : std::vector(manager().curCharacter_List)) {
        Fell(*unit);
    }
    ASSERT_TRUE(runner.RunUntil([&] { return panel().battleOver(); }, 64 * 2));
    EXPECT_TRUE(Shown(panel().failPanel));
    EXPECT_FALSE(Shown(panel().successPanel));
    EXPECT_EQ(panel().curAdventure->adventureSave->Stars, 0) << "a lost battle records nothing";
}

// One wave and where its units must stand. Columns hold five units, 1.25 apart: twelve units need
// three columns, 6 / 3 = 2 apart, at x = 1, 3 and 5. The two left for the last column take its
// ends, 1 and -4, and a unit alone in its column stands in the middle, at -1.5.
struct LayoutCase {
    const char* name;
    // Normal enemies only; the boss comes on top, so five and a boss make six positions.
    int normals;
    bool withBoss;
    // Expected (x, y) per unit of curEnemy_List after set-up, in list order.
    std::vector<platform::Vector2> positions;
};

class EnemyLayoutTest : public BattleManagerTest,
                        public ::testing::WithParamInterface<LayoutCase> {};

// The enemy area runs from (1, 1) to (7, -4): W = 6, H = 5.
INSTANTIATE_TEST_SUITE_P(
    Waves, EnemyLayoutTest,
    ::testing::Values(LayoutCase{"TwelveUnits",
                                 12,
                                 false,
                                 {{1, 1},
                                  {1, -0.25f},
                                  {1, -1.5f},
                                  {1, -2.75f},
                                  {1, -4},
                                  {3, 1},
                                  {3, -0.25f},
                                  {3, -1.5f},
                                  {3, -2.75f},
                                  {3, -4},
                                  {5, 1},
                                  {5, -4}}},
                      LayoutCase{
                          "FiveAndABoss",
                          5,
                          true,
                          {{1, 1}, {1, -0.25f}, {1, -1.5f}, {1, -2.75f}, {1, -4}, {7.1f, -1.5f}}},
                      LayoutCase{"OneAlone", 1, false, {{1, -1.5f}}}),
    testsupport::CaseName());

TEST_P(EnemyLayoutTest, TheWaveIsSpreadInColumnsWithTheBossAtTheRightEdge) {
    const LayoutCase& layout = GetParam();
    // The boss comes first in the text: the layout still puts it at the right edge.
    std::string wave = layout.withBoss ? Enemy(2, 1) + "/" : "";
    Fight(Stage(wave + Enemy(0, layout.normals)));
    // The loop has already sorted the list for drawing: creation order is enemy_List's.
    const auto& units = manager().enemy_List;
    ASSERT_EQ(units.size(), layout.positions.size());
    // The expected positions list the boss last, but creation order follows the text, where it
    // comes first. Two walks, the others and then the boss, bring the units into the order of the
    // table.
    std::vector<platform::Ref<BattleUnit>> laidOut;
    for (const auto& unit : units) {
        if (!unit->isBoss) {
            laidOut.push_back(unit);
        }
    }
    for (const auto& unit : units) {
        if (unit->isBoss) {
            laidOut.push_back(unit);
        }
    }
    for (std::size_t i = 0; i < laidOut.size(); ++i) {
        const auto at = laidOut[i]->transform().position();
        EXPECT_NEAR(at.x, layout.positions[i].x, 1e-4) << "unit " << i;
        EXPECT_NEAR(at.y, layout.positions[i].y, 1e-4) << "unit " << i;
    }
}

// The boss is created at set-up with the rest of the stage, so its bar could show too early; it
// has to stay hidden until the wave index reaches 1.
TEST_F(BattleManagerTest, ALaterWavesBossBarWaitsForItsWave) {
    Fight(Stage(Enemy(0, 1) + ";" + Enemy(2, 1)));
    platform::GameObject& bossBar = manager().bossHpSlider->gameObject();
    EXPECT_FALSE(bossBar.activeInHierarchy());
    runner.RunFrames(1);
    EXPECT_FALSE(bossBar.activeInHierarchy());

    KillWave();
    ASSERT_TRUE(runner.RunUntil([&] { return manager().curEnemyWave == 1; }, 64 * 2));
    EXPECT_TRUE(bossBar.activeInHierarchy());
    ASSERT_EQ(manager().curEnemy_List.size(), 1u);
    EXPECT_TRUE(manager().curEnemy_List.front()->isBoss);
    // With two waves the slider is full as soon as the second begins, not when it is beaten.
    EXPECT_NEAR(panel().stageSlider->value(), 1.0f, 1e-6);
}

TEST_F(BattleManagerTest, AWaveThatCreatesNothingCostsOnePass) {
    // No enemy row has the ID 999999999, so the middle wave is empty. The loop enters it at one
    // pass and leaves it at the next, and must not take the empty list for a victory.
    Fight(Stage(Enemy(0, 1) + ";" + "999999999*0>3;" + Enemy(0, 1)));
    KillWave();
    ASSERT_TRUE(runner.RunUntil([&] { return manager().curEnemyWave == 1; }, 64 * 2));
    EXPECT_TRUE(manager().curEnemy_List.empty());
    runner.RunGameSeconds(1);
    EXPECT_EQ(manager().curEnemyWave, 2);
    EXPECT_EQ(manager().curEnemy_List.size(), 1u);
    EXPECT_FALSE(panel().battleOver());
}

TEST_F(BattleManagerTest, FightingAgainRunsOneLoop) {
    const auto stage =
        Stage(Enemy(0, 1) + ";999999999*0>1;999999999*0>1;999999999*0>1;" + Enemy(0, 1));
    Fight(stage);
    // Half a second puts a surviving first loop out of step with the second. Its passes would fall
    // between the new ones, and the index would reach 3 where 2 is expected.
    runner.RunGameSeconds(0.5);
    Fight(stage);
    KillWave();
    // Each empty wave costs one pass; two loops would pass twice a second.
    ASSERT_TRUE(runner.RunUntil([&] { return manager().curEnemyWave == 1; }, 64 * 2));
    runner.RunGameSeconds(1);
    EXPECT_EQ(manager().curEnemyWave, 2);
    runner.RunGameSeconds(1);
    EXPECT_EQ(manager().curEnemyWave, 3);
}

TEST_F(BattleManagerTest, FightingAgainAfterADefeatFightsOnlyTheNewEnemies) {
    // So much health that no enemy falls to the hero, who therefore still has a target when he is
    // felled.
    const auto stage = Stage(Enemy(0, 3), "hp>1000000000");
    Fight(stage);
    // The same hero object fights both battles, so a target kept from the lost one would still be
    // set when the next begins.
    CharacterBattle& hero = *manager().RigOf(0);
    runner.RunGameSeconds(1);
    ASSERT_TRUE(hero.target);
    Fell(hero);
    ASSERT_TRUE(runner.RunUntil([&] { return panel().battleOver(); }, 64 * 2));
    ASSERT_TRUE(Shown(panel().failPanel));

    platform::PressButton("UI_Canvas/BattlePanel/FailPanel/Window/ReBattleBtn");
    // Taken after the new set-up has placed the hero and before any frame, so a single step in the
    // first frame would show.
    const platform::Vector3 start = hero.position();
    runner.RunFrames(1);
    EXPECT_EQ(hero.position(), start) << "no step toward an enemy of the lost battle";
    EXPECT_TRUE(hero.canAttack) << "no blow at one either";
    ASSERT_TRUE(hero.target) << "a new target is found in the first frame";
    // Having a target is not enough: it has to be one of the enemies just created.
    EXPECT_NE(std::ranges::find(manager().curEnemy_List, hero.target),
              manager().curEnemy_List.end());
}

TEST_F(BattleManagerTest, SetUpClearsTheEnemiesOfTheLastBattle) {
    const auto stage = Stage(Enemy(0, 3) + ";" + Enemy(0, 2));
    Fight(stage);
    // These references do not keep the enemies alive; each turns false once its object is
    // destroyed, which is what the loop below looks for.
    std::vector<platform::Ref<BattleUnit>> before = manager().enemy_List;
    Fight(stage);
    runner.RunFrames(1);
    for (const auto& unit : before) {
        EXPECT_FALSE(unit) << "the earlier battle's enemies are destroyed";
    }
    // Both waves of the new battle, 3 + 2, and none of the five from before; only the first wave's
    // three are in the fight.
    EXPECT_EQ(manager().enemy_List.size(), 5u);
    EXPECT_EQ(manager().curEnemy_List.size(), 3u);
}

}  // namespace

// Reads the forces from the row alone, without starting a battle. Foes are merged by enemy over
// all waves, while power is summed for each wave and the highest sum is taken.
TEST_F(BattleManagerTest, AStageShowsItsEnemiesAndIsRecommendedThePowerOfItsStrongestWave) {
    const auto& enemies = GameManager::instance->GetDataBaseID().EnemyDB;
    const auto group = [&](std::size_t enemy, int kind, int count) {
        return std::to_string(enemies[enemy]->ID) + "*" + std::to_string(kind) + ">" +
               std::to_string(count);
    };
    // Normal 10, elite 30, boss 100 power; an enemy of no row and a group of none field nothing.
    auto stage = Stage(group(0, 0, 2) + "/" + group(1, 1, 1) + "/42*2>9;" + group(2, 2, 1) + "/" +
                           group(0, 1, 1) + "/" + group(1, 0, 0),
                       "attack>10", "attack>100");
    auto type = std::make_shared<AdventureType>(*stage->adventureType);
    // Stage() gave elites the normal attributes, so they get their own here. The first wave is
    // then 2 * 10 + 30 = 50 and the second 100 + 30 = 130.
    type->Elite = "attack>30";
    const BattleManager::StageForces forces = manager().ForcesOf(*type);

    ASSERT_EQ(forces.foes.size(), 3u) << "in the order the stage first fields them";
    // Enemy 0 comes twice as normal and once as elite, so it counts 3 and ranks as elite. The
    // unknown ID 42 and the group with a count of 0 add neither a foe nor power.
    const struct {
        std::size_t enemy;
        std::int32_t count;
        BattleManager::EnemyKind rank;
    } expected[] = {{0, 3, BattleManager::eliteKind},
                    {1, 1, BattleManager::eliteKind},
                    {2, 1, BattleManager::bossKind}};
    for (std::size_t i = 0; i < forces.foes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(forces.foes[i].type, enemies[expected[i].enemy]);
        EXPECT_EQ(forces.foes[i].count, expected[i].count);
        EXPECT_EQ(forces.foes[i].rank, expected[i].rank) << "the strongest rank it comes in";
    }
    EXPECT_EQ(forces.recommendedPower, 130) << "the second wave's 100 + 30 over the first's 50";

    // An attribute without its number makes the whole call throw, even though the elite and boss
    // attributes can still be read.
    type->Normal = "attack>";
    EXPECT_THROW(manager().ForcesOf(*type), ContentError) << "as unreadable as its battle";
}
