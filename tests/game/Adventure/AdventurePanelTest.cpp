/*
 * Plays the stage screen through its buttons and checks what the player then sees: the chapter's
 * slots, the info window, the idle stage on the home screen and the way into and out of a battle.
 * Buttons and texts are found by their path in the scene, so renaming an object there breaks these
 * tests. Content, and a save record if needed, go in before StartGame; the screen is opened before
 * a slot is pressed, and a slot before the buttons of the info window. The saved record and the
 * stored chapter outlive RestartGame, which is how the tests see what is remembered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Adventure/AdventureManager.h"
#include "Adventure/AdventurePanel.h"
#include "Adventure/AdventureSlot.h"
#include "Adventure/StageEnemySlot.h"
#include "Battle/BattleManager.h"
#include "Battle/BattlePanel.h"
#include "Battle/BattleUnit.h"
#include "DataBase/Adventure.h"
#include "Json/JsonUse.h"
#include "Managers/GameManager.h"
#include "Managers/PowerManager.h"
#include "Skill/SkillManager.h"
#include "Static/CountType.h"
#include "Static/Settings.h"
#include "game/GameSceneFixture.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"

namespace {

using platform::PressButton;
using platform::ReadText;

// This prefix and kInfo end in a slash and are completed by the caller; kHomeStage is a whole
// path.
constexpr const char* kScreen = "UI_Canvas/Screens/AdventurePanel/";
constexpr const char* kInfo = "UI_Canvas/Screens/AdventurePanel/AdventureInfoPanel/Window/";
constexpr const char* kHomeStage = "UI_Canvas/Screens/HomePanel/GuaJi/Stage";
// 7680 frames, the limit for a battle, so that one which never ends fails the test instead of
// hanging it.
constexpr int kMostFrames = 64 * 120;
constexpr std::int32_t kStage1 = 103001001;
constexpr std::int32_t kStage2 = 103001002;

class AdventurePanelTest : public testsupport::GameSceneFixture {
protected:
    // The frame after the press lets its effects settle before anything is read.
    void Press(const std::string& path) {
        PressButton(path);
        runner.RunFrames(1);
    }
    void OpenScreen() { Press("UI_Canvas/ButtonPanel/MiddleButtons/AdventureBtn"); }
    void PressSlot(const std::string& number) { Press(std::string(kScreen) + "Slots/" + number); }
    // Fetched through the manager at each call, because a restart builds a new panel.
    AdventurePanel& panel() const { return *AdventureManager::instance->adventurePanel; }
    // Slot objects are named after the stage number they show, such as "1-2".
    AdventureSlot& Slot(const std::string& number) const {
        return *scene()
                    .Find(std::string(kScreen) + "Slots/" + number)
                    ->GetComponent<AdventureSlot>();
    }
    // Asks whether the object and its parents are switched on, not whether it can be seen. The
    // stage screen closes by moving away, so its slots already count as shown before OpenScreen.
    static bool Shown(const platform::GameObject& object) { return object.activeInHierarchy(); }
    // The info window also opens and closes by its position: at the origin it is open, anywhere
    // else closed.
    bool InfoOpen() const {
        return panel().adventureInfoPanel->anchoredPosition == platform::Vector2{0, 0};
    }
    // The numbers of the stage slots on screen, in order.
    std::vector<std::string> ShownSlots() const {
        std::vector<std::string> shown;
        for (const auto* slot : scene().Find(std::string(kScreen) + "Slots")->children()) {
            if (Shown(*slot)) {
                shown.push_back(slot->name);
            }
        }
        return shown;
    }
    int StarsShown(const std::string& number) const {
        int count = 0;
        for (const auto& star : Slot(number).stars) {
            count += Shown(*star) ? 1 : 0;
        }
        return count;
    }
    // Looks at each child's own switch, so the count does not depend on the parents. Slots kept
    // for reuse are switched off and left out, while children().size() counts them too.
    std::size_t ActiveChildren(const std::string& row) const {
        std::size_t count = 0;
        for (const auto* child : scene().Find(kInfo + row)->children()) {
            count += child->activeSelf() ? 1 : 0;
        }
        return count;
    }
    // Must come before StartGame, which reads the record. The order of the pairs is the order of
    // the saved list.
    static void StoreStars(std::vector<std::pair<std::int32_t, std::int32_t>> stars,
                           std::int32_t guaJi) {
        J_Data record;
        for (const auto& [id, count] : stars) {
            record.adventureSave_List.push_back(
                std::make_shared<AdventureSave>(AdventureSave{id, count}));
        }
        record.guaJiAdventureID = guaJi;
        JsonUse::StoreRecord(record);
    }
    // Errors may be waiting behind one another, so it presses until the list is empty.
    void CloseErrors() {
        while (!OpenErrors().empty()) {
            Press("UI_Canvas/RemindPanel/ErrorPanel/ErrorPanel/Window/CloseBtn");
        }
    }
};

TEST_F(AdventurePanelTest, AFreshGameOpensOnlyTheFirstStage) {
    StartGame();
    OpenScreen();
    EXPECT_EQ(ReadText(std::string(kScreen) + "Title"), "第1章");
    EXPECT_EQ(ShownSlots(),
              (std::vector<std::string>{"1-1", "1-2", "1-3", "1-4", "1-5", "1-6", "1-7", "1-8"}));
    EXPECT_EQ(StarsShown("1-1"), 0);
    EXPECT_FALSE(Shown(*Slot("1-1").lockMask));
    EXPECT_TRUE(Shown(*Slot("1-2").lockMask));

    PressSlot("1-2");
    EXPECT_FALSE(InfoOpen()) << "a locked stage opens nothing";
    EXPECT_EQ(VisibleTips(), std::vector<std::string>{"需先通关1-1"})
        << "but says what it waits for";
    PressSlot("1-1");
    ASSERT_TRUE(InfoOpen());
    EXPECT_EQ(ReadText(std::string(kInfo) + "AdventureName"), "1-1 林间小径");
    EXPECT_TRUE(panel().enter_Btn->interactable);
    EXPECT_FALSE(panel().guaji_Btn->interactable) << "never won: not an idle stage yet";
    // The button is greyed out, yet pressing it still answers with the reason. The newest tip is
    // read, since the one about stage 1-2 may still be showing.
    Press(std::string(kInfo) + "GuaJiBtn");
    EXPECT_EQ(VisibleTips().back(), "通关后才能设为挂机关卡");
    EXPECT_EQ(AdventureManager::instance->guaJiAdventureID, 0);
}

TEST_F(AdventurePanelTest, ALockedStageShowsItsLevelInGreenOnceReached) {
    platform::Json content = ShippedDataBase();
    // A new game has a total level of 0, so a wanted level of 0 is reached at once and 120 is not.
    content["AdventureDB"][1]["Level"] = 0;
    content["AdventureDB"][2]["Level"] = 120;
    UseDataBase(content);
    StartGame();
    struct Case {
        const char* stage;
        const char* text;
        platform::Color color;
    };
    for (const Case& c : {Case{"1-2", "总等级:0", AdventureSlot::reachedLevel},
                          Case{"1-3", "总等级:120", AdventureSlot::missingLevel}}) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(Slot(c.stage).unlockLevel->text, c.text);
        EXPECT_EQ(Slot(c.stage).unlockLevel->color, c.color);
        EXPECT_TRUE(Shown(*Slot(c.stage).lockMask)) << "the level alone opens nothing";
        EXPECT_FALSE(Shown(*Slot(c.stage).starRow));
    }
    OpenScreen();
    PressSlot("1-3");
    // Two tips, because both conditions are unmet: the stage before is not won, and the total
    // level is below 120.
    EXPECT_EQ(VisibleTips(),
              (std::vector<std::string>{"需先通关1-2", "推荐总等级120，即各职业等级之和"}));
}

TEST_F(AdventurePanelTest, ALockedStageTurnsGreenWhileTheScreenIsOpenOnceTheLevelIsReached) {
    platform::Json content = ShippedDataBase();
    content["AdventureDB"][1]["Level"] = 1;
    UseDataBase(content);
    J_Data record;
    // Experience and coins to pay for one profession upgrade.
    record.professionExp = 1000;
    record.coin = 1000;
    JsonUse::StoreRecord(record);
    StartGame();
    OpenScreen();
    ASSERT_EQ(Slot("1-2").unlockLevel->color, AdventureSlot::missingLevel);

    // The upgrade goes round the screen, and no frame runs before the slot is read, so the slot
    // must follow the change itself instead of waiting to be opened again.
    SkillManager::instance->UpgradeProfession(*SkillManager::instance->profession_List.front());
    ASSERT_EQ(PowerManager::instance->GetCount(CountType::totalLevel), 1);
    EXPECT_EQ(Slot("1-2").unlockLevel->text, "总等级:1");
    EXPECT_EQ(Slot("1-2").unlockLevel->color, AdventureSlot::reachedLevel);
}

TEST_F(AdventurePanelTest, AStageWithoutAChapterIsReportedAndTheOthersShow) {
    platform::Json content = ShippedDataBase();
    // Chapters count from 1, so 0 belongs to none. The error has to name the stage's id for the
    // content's editor to find the row.
    content["AdventureDB"][1]["Chapter"] = 0;
    UseDataBase(content);
    StartGame();
    runner.RunFrames(1);
    ASSERT_EQ(OpenErrors().size(), 1u);
    EXPECT_NE(OpenErrors()[0].find("103001002"), std::string::npos) << OpenErrors()[0];
    CloseErrors();
    OpenScreen();
    EXPECT_EQ(ShownSlots().front(), "1-1");
    // Chapter 1 has eight stages, and only the faulty one is missing.
    EXPECT_EQ(ShownSlots().size(), 7u);
}

TEST_F(AdventurePanelTest, PagingStopsAtBothEndsAndTheChapterIsRemembered) {
    StartGame();
    OpenScreen();
    Press(std::string(kScreen) + "PrevBtn");
    EXPECT_EQ(ReadText(std::string(kScreen) + "Title"), "第1章");
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("currentChapter"))
        << "a press at the end stores nothing";

    Press(std::string(kScreen) + "NextBtn");
    EXPECT_EQ(ReadText(std::string(kScreen) + "Title"), "第2章");
    EXPECT_EQ(ShownSlots().front(), "2-1");
    EXPECT_EQ(platform::PlayerPrefs::GetInt("currentChapter"), 2);
    // Three of these presses lead from chapter 2 to 5; the other two must change neither the title
    // nor the stored number.
    for (int press = 0; press < 5; ++press) {
        Press(std::string(kScreen) + "NextBtn");
    }
    EXPECT_EQ(ReadText(std::string(kScreen) + "Title"), "第5章");
    EXPECT_EQ(platform::PlayerPrefs::GetInt("currentChapter"), 5);

    // Goes back to 4, so that the restart has to restore a chapter that is neither the first nor
    // the last.
    Press(std::string(kScreen) + "PrevBtn");
    RestartGame();
    OpenScreen();
    EXPECT_EQ(ReadText(std::string(kScreen) + "Title"), "第4章");
    EXPECT_EQ(ShownSlots().front(), "4-1");
}

TEST_F(AdventurePanelTest, AStoredChapterBeyondTheLastShowsNothingUntilPaged) {
    StartGame();
    // Chapter 5 is the last, so 9 stands for a number stored under content with more chapters. It
    // is set before the restart because the screen takes it up at the start.
    platform::PlayerPrefs::SetInt("currentChapter", 9);
    RestartGame();
    OpenScreen();
    EXPECT_TRUE(ShownSlots().empty());
    // Paging forward from 9 lands on 5 and not on 10: the number is brought back into range before
    // the slots are filled.
    Press(std::string(kScreen) + "NextBtn");
    EXPECT_EQ(ReadText(std::string(kScreen) + "Title"), "第5章");
    EXPECT_EQ(ShownSlots().front(), "5-1");
}

TEST_F(AdventurePanelTest, TheInfoPanelShowsTheRewardsAndReusesItsSlots) {
    StartGame();
    OpenScreen();
    PressSlot("1-1");
    EXPECT_EQ(ReadText(std::string(kInfo) + "Rewards/CoinCell/Coin"), "24");
    EXPECT_EQ(ReadText(std::string(kInfo) + "Rewards/SkillExpCell/SkillExp"), "5");
    EXPECT_EQ(ReadText(std::string(kInfo) + "Rewards/ProfessionExpCell/ProfessionExp"), "8");
    EXPECT_EQ(ActiveChildren("Rewards/Items"), 3u);
    EXPECT_EQ(ActiveChildren("Rewards/Appearances"), 1u);
    EXPECT_EQ(ReadText(std::string(kInfo) + "Rewards/Items/ItemSlot/Text_Count"), "1") << "a count";
    EXPECT_EQ(ReadText(std::string(kInfo) + "Rewards/Appearances/AppearanceSlot/Text_Count"), "5%");
    Press(std::string(kInfo) + "CloseBtn");
    EXPECT_FALSE(InfoOpen());
    // Closing switches the item slots off but keeps them, ready for the next stage.
    EXPECT_EQ(ActiveChildren("Rewards/Items"), 0u);

    // Two items and one part this time.
    auto& stage = *AdventureManager::instance->adventure_List.front();
    // Changes a copy and hands it to the stage, so the row it shared with the loaded content stays
    // as it was.
    auto type = std::make_shared<AdventureType>(*stage.adventureType);
    type->Value = "0>1;1>2;2>3;101000001>C:4;101000002>C:5;102000033>%:6";
    stage.adventureType = type;
    PressSlot("1-1");
    EXPECT_EQ(ActiveChildren("Rewards/Items"), 2u);
    // Two slots are filled and the third from the first opening still exists, switched off. A
    // panel that made new slots each time would have more than three.
    EXPECT_EQ(scene().Find(std::string(kInfo) + "Rewards/Items")->children().size(), 3u)
        << "reused";
    EXPECT_EQ(ActiveChildren("Rewards/Appearances"), 1u);
    EXPECT_EQ(scene().Find(std::string(kInfo) + "Rewards/Appearances")->children().size(), 1u);
    EXPECT_EQ(ReadText(std::string(kInfo) + "Rewards/CoinCell/Coin"), "3");
}

TEST_F(AdventurePanelTest, TheInfoPanelShowsTheEnemiesAndThePowerTheStageIsRecommendedFor) {
    StartGame();
    OpenScreen();
    const auto& enemies = GameManager::instance->GetDataBaseID().EnemyDB;
    auto& stage = *AdventureManager::instance->adventure_List.front();
    // Gives the first stage the wanted enemies and opens its window, which reads the stage anew at
    // each press. An enemy entry is "id*rank>count": rank 0 is a normal enemy and 2 a boss.
    const auto fielding = [&](const std::string& enemys, const std::string& boss) {
        auto type = std::make_shared<AdventureType>(*stage.adventureType);
        type->Enemys = enemys;
        type->Normal = "attack>300";
        type->Boss = boss;
        stage.adventureType = type;
        PressSlot("1-1");
    };
    const std::string first = std::to_string(enemies[0]->ID);
    const std::string second = std::to_string(enemies[1]->ID);
    // Two normal enemies and one boss. The recommended power comes from the boss's 1000, not from
    // the 300 of the normal ones.
    fielding(first + "*0>2;" + second + "*2>1", "attack>1000");
    const auto foes = scene()
                          .Find(std::string(kInfo) + "Enemies/Foes")
                          ->GetComponentsInChildren<StageEnemySlot>();
    ASSERT_EQ(foes.size(), 2u);
    EXPECT_EQ(foes[0]->enemyName->text, enemies[0]->Name);
    EXPECT_EQ(foes[0]->count->text, "×2");
    EXPECT_FALSE(Shown(*foes[0]->rank)) << "a normal enemy has no mark";
    EXPECT_EQ(foes[1]->enemyName->text, enemies[1]->Name);
    EXPECT_EQ(foes[1]->rankText->text, "首领");
    EXPECT_TRUE(Shown(*foes[1]->rank));
    EXPECT_EQ(ReadText(std::string(kInfo) + "Enemies/RecommendedPowerCell/RecommendedPower"),
              "1000");
    // A new game's own power is 615: short of 1000, so red here, and enough for 600 further down,
    // so green there.
    EXPECT_EQ(ReadText(std::string(kInfo) + "Enemies/OwnPowerCell/OwnPower"), "615");
    EXPECT_EQ(panel().ownPower->color, platform::Color::Red()) << "short of it";
    Press(std::string(kInfo) + "CloseBtn");

    fielding(first + "*2>1", "attack>600");
    EXPECT_EQ(ActiveChildren("Enemies/Foes"), 1u);
    // The second foe slot is only switched off, as the item slots are.
    EXPECT_EQ(scene().Find(std::string(kInfo) + "Enemies/Foes")->children().size(), 2u) << "reused";
    EXPECT_EQ(ReadText(std::string(kInfo) + "Enemies/RecommendedPowerCell/RecommendedPower"),
              "600");
    EXPECT_EQ(panel().ownPower->color, platform::Color::Green()) << "615 is enough";
}

TEST_F(AdventurePanelTest, AWonStageOpensTheNextAndLeavingGoesHome) {
    StartGame();
    EXPECT_EQ(ReadText(kHomeStage), "挂机关卡：尚未设置");
    OpenScreen();
    PressSlot("1-1");
    Press(std::string(kInfo) + "EnterBtn");
    BattlePanel& battle = *BattleManager::instance->battlePanel;
    EXPECT_EQ(battle.panelPos->anchoredPosition, (platform::Vector2{0, 0}));
    // The menu buttons and the stage screen make way for the battle by moving to ui_init_pos, the
    // place where closed panels rest.
    EXPECT_EQ(scene().Find("UI_Canvas/ButtonPanel")->rectTransform()->anchoredPosition,
              Settings::ui_init_pos);
    EXPECT_EQ(panel().panelPos->anchoredPosition, Settings::ui_init_pos);

    ASSERT_TRUE(runner.RunUntil(
        [&] {
            // Walks a copy of the list, since these calls may take enemies out of the real one.
            for (auto unit : std::vector(BattleManager::instance->curEnemy_List)) {
                unit->UpdateUI(0);
            }
            return battle.battleOver();
        },
        kMostFrames));
    // Stops a lost battle here, because the next button belongs to the window for a victory.
    ASSERT_GT(battle.earnedStars(), 0);
    Press("UI_Canvas/BattlePanel/SuccessPanel/Window/ExitBtn");

    EXPECT_TRUE(Shown(*scene().Find("UI_Canvas/Screens/HomePanel")));
    EXPECT_EQ(scene().Find("UI_Canvas/ButtonPanel")->rectTransform()->anchoredPosition,
              (platform::Vector2{0, 0}));
    EXPECT_EQ(battle.panelPos->anchoredPosition, Settings::ui_init_pos);
    // Nobody pressed the idle button: winning while no idle stage is set chooses this one.
    EXPECT_EQ(ReadText(kHomeStage), "挂机关卡：1-1 林间小径") << "the first victory idles there";
    OpenScreen();
    // Compared with what the battle reports, as the number of stars depends on how the fight went.
    EXPECT_EQ(StarsShown("1-1"), battle.earnedStars());
    EXPECT_FALSE(Shown(*Slot("1-2").lockMask)) << "the next stage opened";
    EXPECT_EQ(ReadText(std::string(kScreen) + "GuaJi/CurrentGuaJi"), "1-1");
}

TEST_F(AdventurePanelTest, SettingTheIdleStageShowsOnTheHomeScreenAndIsSaved) {
    // Both stages are won, so either may be the idle one; starting from the second makes the
    // change to the first visible.
    StoreStars({{kStage1, 2}, {kStage2, 1}}, kStage2);
    StartGame();
    TakeOfflineReward();
    runner.RunFrames(1);
    EXPECT_EQ(
        ReadText(kHomeStage),
        "挂机关卡：1-2 " + AdventureManager::instance->adventure_List[1]->adventureType->Name);
    OpenScreen();
    EXPECT_EQ(ReadText(std::string(kScreen) + "GuaJi/CurrentGuaJi"), "1-2");
    PressSlot("1-1");
    ASSERT_TRUE(panel().guaji_Btn->interactable);
    Press(std::string(kInfo) + "GuaJiBtn");
    EXPECT_EQ(VisibleTips().back(), "1-1设置为挂机关卡");
    // Choosing the idle stage closes the window by itself, without CloseBtn.
    EXPECT_FALSE(InfoOpen());
    EXPECT_EQ(ReadText(std::string(kScreen) + "GuaJi/CurrentGuaJi"), "1-1");

    Press("UI_Canvas/ButtonPanel/MiddleButtons/HomeBtn");
    EXPECT_EQ(ReadText(kHomeStage), "挂机关卡：1-1 林间小径");
    RestartGame();
    // Read after the restart, so the choice has gone through the save file and not just stayed in
    // memory.
    EXPECT_EQ(StoredRecord().guaJiAdventureID, kStage1);
    EXPECT_EQ(ReadText(kHomeStage), "挂机关卡：1-1 林间小径");
}

TEST_F(AdventurePanelTest, AStageWhoseBattleCannotStartKeepsTheMenu) {
    platform::Json content = ShippedDataBase();
    // No star condition can be read from this text, so the battle fails while it is being set up,
    // after EnterBtn was pressed.
    content["AdventureDB"][0]["StarCondition"] = "soon";
    UseDataBase(content);
    StartGame();
    OpenScreen();
    PressSlot("1-1");
    Press(std::string(kInfo) + "EnterBtn");

    ASSERT_EQ(OpenErrors().size(), 1u);
    EXPECT_NE(OpenErrors()[0].find("无法开始战斗"), std::string::npos) << OpenErrors()[0];
    // The menu, the stage screen and the battle panel are all where they were before the press.
    // Moving them before the battle is known to start would leave the player without buttons.
    EXPECT_EQ(scene().Find("UI_Canvas/ButtonPanel")->rectTransform()->anchoredPosition,
              (platform::Vector2{0, 0}));
    EXPECT_EQ(panel().panelPos->anchoredPosition, (platform::Vector2{0, 0}));
    EXPECT_EQ(BattleManager::instance->battlePanel->panelPos->anchoredPosition,
              Settings::ui_init_pos);
    // The message is closed first, as a player would, and only then is the way home tried.
    CloseErrors();
    EXPECT_NO_THROW(Press("UI_Canvas/ButtonPanel/MiddleButtons/HomeBtn")) << "a way back";
}

}  // namespace
