/*
 * Plays battles on the battle screen inside the started game scene and checks what the player sees
 * and what is stored afterwards. A test first shapes a stage by swapping in an altered copy of its
 * AdventureType, then hands it to PanelInit, which begins the fight. Time passes only through the
 * runner, and a fight is decided by dropping units to zero hp with UpdateUI(0) and running frames
 * until the panel reports battleOver. Results are read back from the scene's texts and objects,
 * the stage's save, the idle stage ID and the global time scale. Companions and stage edits have
 * to be in place before the PanelInit or rematch that uses them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Adventure/AdventureManager.h"
#include "Bag/BagPanel.h"
#include "Battle/BattleManager.h"
#include "Battle/BattlePanel.h"
#include "Battle/BattleUnit.h"
#include "BattleSceneFixture.h"
#include "Character/CharacterBattle.h"
#include "Companion/CompanionManager.h"
#include "Companion/CompanionPanel.h"
#include "DataBase/Adventure.h"
#include "DataBase/Companion.h"
#include "Managers/GameManager.h"
#include "Skill/SkillPanel.h"
#include "Static/Settings.h"
#include "UI/ButtonPanel.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "support/CaseName.h"

namespace {

using platform::PressButton;
using platform::ReadText;

// The success, fail and pause panels hang below this root too. The home screen does not, so tests
// look it up by its full path.
constexpr const char* kScreen = "UI_Canvas/BattlePanel";

std::string At(const std::string& path) {
    return std::string(kScreen) + "/" + path;
}

class BattlePanelTest : public testsupport::BattleSceneFixture {
protected:
    AdventureManager& adventures() const { return *AdventureManager::instance; }

    // The shipped stages in chain order.
    std::shared_ptr<Adventure> ShippedStage(std::size_t index) const {
        // The pointer is the manager's own stage, so changes made through it are seen by the game
        // as well. An index past the chain throws instead of reading beyond the list.
        return adventures().adventure_List.at(index);
    }
    // A shipped stage with its enemies made to fall at the first blow.
    std::shared_ptr<Adventure> EasyStage(std::size_t index, const std::string& enemys = {}) {
        // An empty enemys string leaves the stage's own waves in place, so only the enemies'
        // strength changes.
        auto stage = ShippedStage(index);
        Arm(*stage, "hp>1", enemys);
        return stage;
    }
    // Enemies that neither strike nor fall to the party: they go when the test says.
    static constexpr const char* kUnbeatable = "hp>1000000000";
    // Replaces the stage's type with an altered copy, so another holder of the old AdventureType
    // keeps its values. The three enemy kinds get the same attributes, which makes the result
    // independent of the kind a wave brings. The copy starts from the current type, so arming a
    // stage twice keeps the waves of the first call when the second names none.
    static void Arm(Adventure& stage, const std::string& attributes,
                    const std::string& enemys = {}) {
        auto type = std::make_shared<AdventureType>(*stage.adventureType);
        type->Normal = type->Elite = type->Boss = attributes;
        if (!enemys.empty()) {
            type->Enemys = enemys;
        }
        stage.adventureType = type;
    }
    // Takes the ID from the loaded enemy table rather than fixing one here. The text is one wave,
    // with the number of enemies after the ">"; several waves are joined with ";".
    std::string OneEnemy() const {
        return std::to_string(GameManager::instance->GetDataBaseID().EnemyDB.front()->ID) + "*0>1";
    }

    void KillWave() {
        // Walks a copy of the list, because a unit that falls is taken out of curEnemy_List and
        // would pull the loop's iterators from under it.
        for (auto unit : std::vector(manager().curEnemy_List)) {
            unit->UpdateUI(0);
        }
    }
    // Fells just the wave now on the field. If the stage has more waves, the party must beat them
    // itself within kMostFrames, which enemies with "hp>1" allow. A failed ASSERT here returns
    // from this helper, not from the test that called it.
    void WinNow() {
        KillWave();
        ASSERT_TRUE(runner.RunUntil([&] { return panel().battleOver(); }, kMostFrames));
    }
    // Asks for activity in the hierarchy, so an object that is switched on below a hidden parent
    // counts as hidden. An empty reference counts as hidden too.
    static bool Shown(const platform::Ref<platform::GameObject>& object) {
        return object && object->activeInHierarchy();
    }
    // Keeps the panel's order: victory, time, everyone alive. Comparing the whole row shows which
    // star was earned and not just how many.
    std::vector<bool> StarsShown() const {
        std::vector<bool> shown;
        for (const auto& star : panel().stars) {
            shown.push_back(Shown(star));
        }
        return shown;
    }
    // Puts the companion in the first companion place, from which it enters the fight as fighter
    // 1, next to the hero as fighter 0. It has to run before PanelInit.
    void HireCompanion() {
        auto& companions = *CompanionManager::instance;
        ASSERT_FALSE(companions.companion_List.empty());
        companions.companionArr[0] = companions.companion_List.front();
    }
};

TEST_F(BattlePanelTest, EnteringShowsTheStageTextsAndPortraits) {
    const auto stage = EasyStage(0);
    auto stored = std::make_shared<AdventureType>(*stage->adventureType);
    // The leading zero tells a text copied as stored from one that was parsed and printed again,
    // which would read 30.
    stored->StarCondition = "030";
    stage->adventureType = stored;
    panel().PanelInit(stage);
    EXPECT_EQ(panel().panelPos->anchoredPosition, (platform::Vector2{0, 0}));
    const auto& type = *stage->adventureType;
    EXPECT_EQ(ReadText(At("Top/ChapterBanner/ChapterNum")),
              std::to_string(type.Chapter) + " - " + std::to_string(type.Num));
    EXPECT_EQ(ReadText(At("StarConditions/StarCondition0")), "通关");
    EXPECT_EQ(ReadText(At("StarConditions/StarCondition1")), "030秒内通关") << "as stored";
    EXPECT_EQ(ReadText(At("StarConditions/StarCondition2")), "所有成员存活");
    EXPECT_EQ(ReadText(At("Top/Timer")), "0");
    EXPECT_TRUE(scene().Find(At("UnitSlots/BattleUnitSlot0"))->activeInHierarchy());
    // With no companion hired only the hero's slot is in use; one neighbouring and one later slot
    // stand for the empty ones.
    for (const char* empty : {"UnitSlots/BattleUnitSlot1", "UnitSlots/BattleUnitSlot3"}) {
        EXPECT_FALSE(scene().Find(At(empty))->activeInHierarchy()) << "nobody hired";
    }

    // The counter text has no unit at zero and gains one once seconds are counted, so "0" becomes
    // "3秒".
    runner.RunGameSeconds(3);
    EXPECT_EQ(ReadText(At("Top/Timer")), "3秒");
}

struct StarCase {
    const char* name;
    // Game seconds into the battle at which the wave falls.
    double fallsAt;
    // Makes fighter 1 fall before the wave does, which costs the third star and leaves the battle
    // running because the hero still stands.
    bool companionFalls;
    const char* timer;
    // Expected stars in the order victory, time, everyone alive.
    std::vector<bool> stars;
};

class StarRuleTest : public BattlePanelTest, public ::testing::WithParamInterface<StarCase> {};

// The battle loop sees the fallen wave at the next whole second, the very frame in which the
// counter would step on: the time star goes by the second the counter shows.
INSTANTIATE_TEST_SUITE_P(
    Victories, StarRuleTest,
    ::testing::Values(StarCase{"InTheLastSecond", 3.5, false, "3秒", {true, true, true}},
                      StarCase{"ASecondLate", 4.5, false, "4秒", {true, false, true}},
                      StarCase{"CompanionDown", 1.5, true, "1秒", {true, true, false}}),
    testsupport::CaseName());

// The time limit is 3 seconds. A wave felled at 3.5 is noticed at second 4 while the counter still
// shows 3, so the time star is earned; one felled at 4.5 leaves the counter at 4, and the star is
// lost.
TEST_P(StarRuleTest, StarsForTimeAndForAllAlive) {
    const StarCase& star = GetParam();
    HireCompanion();
    auto stage = ShippedStage(0);
    // A single enemy the party cannot bring down keeps the fight open until WinNow, so the test
    // alone sets the moment of victory.
    Arm(*stage, kUnbeatable, OneEnemy());
    // Arm does not touch the star condition, so the type it installed is copied once more with the
    // limit changed.
    auto type = std::make_shared<AdventureType>(*stage->adventureType);
    type->StarCondition = "3";
    stage->adventureType = type;
    panel().PanelInit(stage);
    ASSERT_EQ(manager().battleCharacterNum, 2);
    if (star.companionFalls) {
        manager().RigOf(1)->UpdateUI(0);
    }
    runner.RunGameSeconds(star.fallsAt);
    // Guards the case itself: had the battle ended earlier, WinNow would succeed at once and the
    // timer would belong to another moment.
    ASSERT_FALSE(panel().battleOver());
    WinNow();
    EXPECT_EQ(ReadText(At("Top/Timer")), star.timer);
    EXPECT_EQ(std::to_string(panel().timerCnt) + "秒", star.timer)
        << "the count the headless battle reports";
    EXPECT_EQ(StarsShown(), star.stars);
    // The save holds a number of stars and not which ones, so the expected row is counted: true,
    // false, true gives 2.
    int count = 0;
    for (bool earned : star.stars) {
        count += earned ? 1 : 0;
    }
    EXPECT_EQ(stage->adventureSave->Stars, count);
}

// Three stages of one story, each resting on the save left by the one before: a full win on the
// first stage, a win with a loss on the second, then two replays of the first.
TEST_F(BattlePanelTest, TheFirstVictoryMakesTheStageIdleAndLaterOnesOnlyRaiseStars) {
    HireCompanion();
    const auto first = EasyStage(0);
    const auto second = EasyStage(1, OneEnemy());
    panel().PanelInit(first);
    WinNow();
    EXPECT_EQ(adventures().guaJiAdventureID, first->adventureType->ID);

    panel().PanelInit(second);
    // Felling the companion costs the star for everyone alive, so this first victory is worth 2
    // stars: the win and the time.
    manager().RigOf(1)->UpdateUI(0);
    WinNow();
    EXPECT_EQ(second->adventureSave->Stars, 2);
    EXPECT_EQ(adventures().guaJiAdventureID, second->adventureType->ID)
        << "a first victory moves the idle stage on";

    panel().PanelInit(first);
    // The same loss on a stage already at 3 stars would be worth 2, which shows that the save
    // keeps the better result.
    manager().RigOf(1)->UpdateUI(0);
    WinNow();
    EXPECT_EQ(first->adventureSave->Stars, 3) << "a worse victory never lowers the stars";
    EXPECT_EQ(adventures().guaJiAdventureID, second->adventureType->ID)
        << "a later victory leaves the idle stage where it is";

    PressButton(At("SuccessPanel/Window/ReBattleBtn"));
    WinNow();
    EXPECT_EQ(first->adventureSave->Stars, 3);
}

TEST_F(BattlePanelTest, AFirstVictoryTellsItsTimeAndWhatItOpened) {
    const auto first = EasyStage(0, OneEnemy());
    const auto second = ShippedStage(1);
    // Builds the stage's label as the success window prints it, number first and then the name, so
    // the expected texts follow the shipped data.
    const auto named = [](const Adventure& stage) {
        return stage.StageNumber() + " " + stage.adventureType->Name;
    };
    panel().PanelInit(first);
    runner.RunGameSeconds(2);
    WinNow();
    EXPECT_EQ(ReadText(At("SuccessPanel/Window/ClearTime")),
              "用时 " + std::to_string(panel().timerCnt) + "秒");
    EXPECT_EQ(ReadText(At("SuccessPanel/Window/OpenedStage")), "解锁新关卡：" + named(*second));
    EXPECT_EQ(ReadText(At("SuccessPanel/Window/NewGuaJi")), "挂机关卡已设为：" + named(*first));

    // Replays the same stage with its save now filled. The lines about news must be emptied by
    // this second victory, or the texts of the first would still stand there.
    PressButton(At("SuccessPanel/Window/ReBattleBtn"));
    WinNow();
    EXPECT_EQ(ReadText(At("SuccessPanel/Window/OpenedStage")), "") << "opened already";
    EXPECT_EQ(ReadText(At("SuccessPanel/Window/NewGuaJi")), "") << "idle already";

    const auto last = EasyStage(adventures().adventure_List.size() - 1, OneEnemy());
    // The last stage is opened by hand, since the test has not won its way along the chain.
    last->isUnlock = true;
    panel().PanelInit(last);
    WinNow();
    EXPECT_EQ(ReadText(At("SuccessPanel/Window/OpenedStage")), "") << "nothing after the last";
    // Being last in the chain stops the unlock line but not the move of the idle stage, so the two
    // texts are decided separately.
    EXPECT_EQ(ReadText(At("SuccessPanel/Window/NewGuaJi")), "挂机关卡已设为：" + named(*last));
}

struct GrowCase {
    const char* name;
    const char* button;
    // Picks the screen that the button should bring up. The lambdas in the cases capture nothing,
    // so they convert to this plain function pointer.
    platform::RectTransform* (*screen)(const ButtonPanel&);
};

class DefeatTest : public BattlePanelTest, public ::testing::WithParamInterface<GrowCase> {};

INSTANTIATE_TEST_SUITE_P(
    Screens, DefeatTest,
    ::testing::Values(
        GrowCase{"Professions", "SkillBtn",
                 [](const ButtonPanel& menu) { return menu.skill_Panel->panelPos; }},
        GrowCase{"Bag", "BagBtn", [](const ButtonPanel& menu) { return menu.bag_Panel->panelPos; }},
        GrowCase{"Companions", "CompanionBtn",
                 [](const ButtonPanel& menu) { return menu.companion_Panel->panelPos; }}),
    testsupport::CaseName());

// The recommended 2200 is twice the 1100 of one armed enemy, and the gap is that figure less the
// party's own: 2200 - 615 = 1585. A change to the starting hero, the power formula or the stage's
// shipped enemies moves these numbers.
TEST_P(DefeatTest, ShowsThePowerGapAndLeadsWhereThePartyGrows) {
    auto stage = ShippedStage(0);
    Arm(*stage, "attack>1000/hp>1000");  // 1100 power an enemy
    panel().PanelInit(stage);
    // Nobody is hired, so the hero's fall alone loses the battle.
    manager().RigOf(0)->UpdateUI(0);
    ASSERT_TRUE(runner.RunUntil([&] { return panel().battleOver(); }, kMostFrames));
    ASSERT_TRUE(Shown(panel().failPanel));
    EXPECT_EQ(ReadText(At("FailPanel/Window/Power")), "我的战力 615　推荐战力 2200");
    EXPECT_EQ(ReadText(At("FailPanel/Window/PowerGap")), "还差 1585 战力");
    EXPECT_EQ(panel().powerGap->color, platform::Color::Red());

    PressButton(At("FailPanel/Window/Grow/") + GetParam().button);
    runner.RunFrames(1);
    EXPECT_FALSE(BattleManager::startBattle);
    // The battle screen goes back to its parking position while the chosen screen moves to the
    // origin. Checking both shows that the two did not end up on top of each other.
    EXPECT_EQ(panel().panelPos->anchoredPosition, Settings::ui_init_pos);
    EXPECT_EQ(GetParam().screen(*panel().buttonPanel)->anchoredPosition, (platform::Vector2{0, 0}));
    EXPECT_EQ(platform::Time::timeScale, 1);
}

// Enemies with "hp>1" ask for less power than the party has, so there is no shortfall to print and
// the advice text takes its place.
TEST_F(BattlePanelTest, ADefeatAtTheRecommendedPowerSaysSo) {
    panel().PanelInit(EasyStage(0));
    manager().RigOf(0)->UpdateUI(0);
    ASSERT_TRUE(runner.RunUntil([&] { return panel().battleOver(); }, kMostFrames));
    EXPECT_EQ(ReadText(At("FailPanel/Window/PowerGap")), "战力已达推荐，调整技能与伙伴后再试");
}

TEST_F(BattlePanelTest, FightingAgainCountsTheSecondsOnceFromZero) {
    const auto stage = EasyStage(0, OneEnemy());
    panel().PanelInit(stage);
    runner.RunGameSeconds(2);
    WinNow();
    Arm(*stage, kUnbeatable);  // the second fight outlasts the count
    PressButton(At("SuccessPanel/Window/ReBattleBtn"));
    // Read before another frame runs, so the reset has to happen in the click itself and not in a
    // later update.
    EXPECT_EQ(ReadText(At("Top/Timer")), "0");
    EXPECT_FALSE(Shown(panel().successPanel));
    // A finished battle holds time at 0, so the rematch must set it going again or its counter
    // would stand still.
    EXPECT_EQ(platform::Time::timeScale, 1);
    runner.RunGameSeconds(2);
    // Two seconds must count as 2. A counting loop left over from the first fight would add its
    // own steps and show more.
    EXPECT_EQ(ReadText(At("Top/Timer")), "2秒");
}

TEST_F(BattlePanelTest, DoubleSpeedIsKeptAcrossBattlesAndRestarts) {
    panel().PanelInit(EasyStage(0));
    PressButton(At("AccelerateBtn"));
    EXPECT_EQ(platform::Time::timeScale, 2);
    EXPECT_TRUE(Shown(panel().accelerateSpeed));
    EXPECT_FALSE(Shown(panel().oneSpeed));
    // The chosen speed is stored under its own key, apart from the running time scale, which is
    // what lets it outlive the battle and the process.
    EXPECT_EQ(platform::PlayerPrefs::GetFloat(BattlePanel::timeScaleKey), 2);

    PressButton(At("ExitBtn"));
    // The time scale is global, so leaving puts it back to 1 for the other screens; the next
    // PanelInit takes the stored choice again.
    EXPECT_EQ(platform::Time::timeScale, 1);
    panel().PanelInit(EasyStage(0));
    EXPECT_EQ(platform::Time::timeScale, 2);

    // Plays a restart within one process: quit, clear the static values a real exit would lose,
    // then start again. Whatever still says 2 afterwards came from the stored preference.
    runner.Quit();
    GameManager::ResetProcessValues();
    StartGame();
    panel().PanelInit(EasyStage(0));
    EXPECT_EQ(platform::Time::timeScale, 2);
    EXPECT_EQ(ReadText(At("AccelerateBtn/AccelerateSpeed")), "2倍速");
    EXPECT_TRUE(Shown(panel().accelerateSpeed));
}

TEST_F(BattlePanelTest, DoubleSpeedWhilePausedOrAfterTheEndKeepsTimeStopped) {
    panel().PanelInit(EasyStage(0, OneEnemy()));
    PressButton(At("PauseBtn"));
    EXPECT_EQ(platform::Time::timeScale, 0);
    // The pause layer covers the button; the handler must hold even so.
    panel().OnAccelerateClick();
    // The click changes the chosen speed but not the stopped clock; the new speed takes hold with
    // the continue button, where 2 is expected.
    EXPECT_EQ(platform::Time::timeScale, 0) << "still paused";
    PressButton(At("PausePanel/Window/ContinueBtn"));
    EXPECT_EQ(platform::Time::timeScale, 2);

    WinNow();
    const int stars = panel().curAdventure->adventureSave->Stars;
    panel().OnAccelerateClick();
    EXPECT_EQ(platform::Time::timeScale, 0) << "a finished battle does not run on";
    // The second click switched the choice from 2 back to 1 and stored it, although time stays at
    // 0.
    EXPECT_EQ(platform::PlayerPrefs::GetFloat(BattlePanel::timeScaleKey), 1);
    // 192 frames are three seconds' worth at 64 frames a second, room for a battle loop that was
    // still alive to report the win again or bring on another wave.
    runner.RunFrames(64 * 3);
    EXPECT_EQ(panel().curAdventure->adventureSave->Stars, stars);
    EXPECT_EQ(manager().curEnemyWave, 1) << "the victory is reported once";
}

// The track runs from the first wave at the start point to the last at the end point, so only the
// waves between need markers. With 4 waves that is 2 markers at 1/3 and 2/3: on a track from 0 to
// 300 they stand at 100 and 200. The remaining markers must be off.
TEST_F(BattlePanelTest, FourWavesShowTwoMarkersAtThirds) {
    const std::string enemy = OneEnemy();
    panel().PanelInit(EasyStage(0, enemy + ";" + enemy + ";" + enemy + ";" + enemy));
    EXPECT_EQ(panel().totalEnemyWaves, 4);
    const float start = panel().startPoint->rectTransform()->anchoredPosition.x;
    const float end = panel().endPoint->rectTransform()->anchoredPosition.x;
    for (std::size_t k = 0; k < panel().stagePointers.size(); ++k) {
        const auto& marker = panel().stagePointers[k];
        EXPECT_EQ(marker->activeSelf(), k < 2) << "marker " << k;
        if (k < 2) {
            EXPECT_FLOAT_EQ(marker->rectTransform()->anchoredPosition.x,
                            start + (end - start) * static_cast<float>(k + 1) / 3);
        }
    }
    EXPECT_EQ(panel().stageSlider->value(), 0);
    // The slider moves when a new wave comes on: wave 2 gives 1/3, wave 3 gives 2/3 and wave 4
    // gives 1. The last wave is not felled here.
    for (float expected : {1 / 3.0f, 2 / 3.0f, 1.0f}) {
        // Taken before the kill, since the counter steps on afterwards and the wait compares
        // against the old number.
        const int wave = manager().curEnemyWave;
        KillWave();
        ASSERT_TRUE(
            runner.RunUntil([&] { return manager().curEnemyWave == wave + 1; }, kMostFrames));
        EXPECT_FLOAT_EQ(panel().stageSlider->value(), expected);
    }
}

TEST_F(BattlePanelTest, LeavingEndsTheBattleAndOpensTheHomeScreen) {
    panel().PanelInit(EasyStage(0));
    PressButton(At("ExitBtn"));
    runner.RunFrames(1);
    EXPECT_FALSE(BattleManager::startBattle);
    EXPECT_TRUE(manager().enemy_List.empty());
    EXPECT_EQ(panel().panelPos->anchoredPosition, Settings::ui_init_pos);
    EXPECT_TRUE(scene().Find("UI_Canvas/Screens/HomePanel")->activeInHierarchy());
    EXPECT_EQ(platform::Time::timeScale, 1);
}

TEST_F(BattlePanelTest, LeavingALostBattleHidesTheFallenToo) {
    HireCompanion();
    panel().PanelInit(EasyStage(0));
    // Copied for the same reason as in KillWave: falling fighters leave curCharacter_List.
    for (auto unit : std::vector(manager().curCharacter_List)) {
        unit->UpdateUI(0);
    }
    ASSERT_TRUE(runner.RunUntil([&] { return panel().battleOver(); }, kMostFrames));
    ASSERT_TRUE(Shown(panel().failPanel));
    PressButton(At("FailPanel/Window/ExitBtn"));
    // The fallen are no longer in the current list, so they are reached by fighter number, which
    // still finds them.
    for (int id = 0; id < 2; ++id) {
        EXPECT_FALSE(manager().RigOf(id)->gameObject().activeSelf()) << "fighter " << id;
    }
}

// Declared ahead because EndCase holds a pointer to a member of this class, while the class takes
// EndCase as its parameter.
class FightEndTest;

struct EndCase {
    const char* name;
    void (FightEndTest::*end)();
};

// The three ways to end a fight are public because the case table takes their addresses outside
// the class.
class FightEndTest : public BattlePanelTest, public ::testing::WithParamInterface<EndCase> {
public:
    void Win() { WinNow(); }
    void Lose() {
        manager().RigOf(0)->UpdateUI(0);
        ASSERT_TRUE(runner.RunUntil([&] { return panel().battleOver(); }, kMostFrames));
    }
    void Leave() { PressButton(At("ExitBtn")); }

protected:
    // Spent numbers stay in the pool switched off, so just the active children count. Returning
    // their texts lets a failure name the number that was left behind.
    std::vector<std::string> NumbersInFlight() const {
        std::vector<std::string> shown;
        for (platform::GameObject* number : scene().Find("ObjectPool/DamageShowPool")->children()) {
            if (number->activeSelf()) {
                shown.push_back(number->GetComponentInChildren<platform::Text>(true)->text);
            }
        }
        return shown;
    }
};

INSTANTIATE_TEST_SUITE_P(Ways, FightEndTest,
                         ::testing::Values(EndCase{"Won", &FightEndTest::Win},
                                           EndCase{"Lost", &FightEndTest::Lose},
                                           EndCase{"Left", &FightEndTest::Leave}),
                         testsupport::CaseName());

TEST_P(FightEndTest, TakesTheNumbersStillRisingOffTheScreen) {
    panel().PanelInit(EasyStage(0));
    manager().RigOf(0)->DamageShow("12", false, false);
    manager().curEnemy_List.front()->DamageShow("34", true, false);
    // Both numbers must be up before the fight ends, or the empty list expected later would prove
    // nothing.
    ASSERT_EQ(NumbersInFlight().size(), 2u);

    (this->*GetParam().end)();
    runner.RunFrames(1);
    EXPECT_EQ(NumbersInFlight(), std::vector<std::string>{});

    // A battle that is over waits on its result window, so the way home is walked as well, through
    // whichever window is showing. Leaving early has no such window.
    if (panel().battleOver()) {
        PressButton(At(Shown(panel().successPanel) ? "SuccessPanel/Window/ExitBtn"
                                                   : "FailPanel/Window/ExitBtn"));
        runner.RunFrames(1);
        EXPECT_EQ(NumbersInFlight(), std::vector<std::string>{}) << "none back on the home screen";
    }
}

struct BrokenStageCase {
    const char* name;
    const char* field;
    // Points at the one text of the type that the case spoils; the rest stays as shipped, so an
    // error can be traced to that field.
    std::string AdventureType::*text;
    const char* value;
};

class BrokenStageTest : public BattlePanelTest,
                        public ::testing::WithParamInterface<BrokenStageCase> {};

// The cases cover a count that is no number, no waves at all, a count too large to spawn, an
// unknown attribute name, an attribute value that is no number and a time limit in words.
INSTANTIATE_TEST_SUITE_P(
    Fields, BrokenStageTest,
    ::testing::Values(
        BrokenStageCase{"EnemyCount", "Enemys", &AdventureType::Enemys, "1*0>x"},
        BrokenStageCase{"NoWaves", "Enemys", &AdventureType::Enemys, ""},
        BrokenStageCase{"EnemyFlood", "Enemys", &AdventureType::Enemys, "108000001*0>2000000000"},
        BrokenStageCase{"AttributeName", "Normal", &AdventureType::Normal, "attack>5/power>3"},
        BrokenStageCase{"BossValue", "Boss", &AdventureType::Boss, "hp>lots"},
        BrokenStageCase{"StarSeconds", "StarCondition", &AdventureType::StarCondition, "thirty"}),
    testsupport::CaseName());

TEST_P(BrokenStageTest, IsReportedAndNotFought) {
    const BrokenStageCase& broken = GetParam();
    auto stage = ShippedStage(0);
    // Spoils a copy, so the type loaded from the data stays whole.
    auto type = std::make_shared<AdventureType>(*stage->adventureType);
    (*type).*broken.text = broken.value;
    stage->adventureType = type;

    panel().PanelInit(stage);
    runner.RunFrames(1);
    const auto errors = OpenErrors();
    // Exactly one report is wanted. The message must carry both the stage's ID and the field's
    // name, so that whoever edits the data can find the place.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(std::to_string(type->ID)), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(broken.field), std::string::npos) << errors[0];
    EXPECT_FALSE(BattleManager::startBattle);
    EXPECT_TRUE(manager().enemy_List.empty());
    EXPECT_EQ(panel().panelPos->anchoredPosition, Settings::ui_init_pos);

    // Uses the next stage, as stage 0 still holds the broken type. The same panel must be able to
    // begin a fight after refusing one.
    panel().PanelInit(EasyStage(1));
    EXPECT_TRUE(BattleManager::startBattle) << "the game goes on";
}

}  // namespace
