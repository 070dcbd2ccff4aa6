/*
 * Plays the new player guide through the game scene: the tests press buttons by path, run frames
 * so the guide can look again, and compare the button under its pointer with the one expected.
 * Follow ties this together by waiting for the pointer, checking that it covers nothing, and
 * pressing what it stands on. Fights are ended by helpers rather than played out, and a step can
 * be preset by storing a record before StartGame. GameManager::guideStep and the stored record
 * carry the progress, with NewPlayerGuide::stepCount marking the end.
 */
#include "UI/NewPlayerGuide.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Battle/BattleManager.h"
#include "Battle/BattlePanel.h"
#include "Battle/BattleUnit.h"
#include "Character/CharacterBattle.h"
#include "Json/JsonUse.h"
#include "Managers/GameManager.h"
#include "game/GameSceneFixture.h"
#include "game/ShippedContent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/VisibleUi.h"

namespace {

constexpr const char* kMenu = "UI_Canvas/ButtonPanel/MiddleButtons/";
constexpr const char* kStages = "UI_Canvas/Screens/AdventurePanel/";
constexpr const char* kInfo = "UI_Canvas/Screens/AdventurePanel/AdventureInfoPanel/Window/";
constexpr const char* kBattle = "UI_Canvas/BattlePanel/";
constexpr const char* kGuide = "UI_Canvas/NewPlayerGuide";
// At 64 frames a second this is 7680 frames, two minutes of play, after which a fight that will
// not end fails the test instead of hanging it.
constexpr int kMostFrames = 64 * 120;
// A look of the guide's, at the runner's 64 frames a second.
constexpr int kLookFrames = static_cast<int>(NewPlayerGuide::lookEvery * 64) + 1;
// Time enough for a panel to pop in.
constexpr int kSettleFrames = 64;

const std::string kAdventure = std::string(kMenu) + "AdventureBtn";
const std::string kFirstStage = std::string(kStages) + "Slots/1-1";
const std::string kEnter = std::string(kInfo) + "EnterBtn";
const std::string kGuaJi = std::string(kInfo) + "GuaJiBtn";
const std::string kVictoryExit = std::string(kBattle) + "SuccessPanel/Window/ExitBtn";
const std::string kDefeatExit = std::string(kBattle) + "FailPanel/Window/ExitBtn";
const std::string kDefeatBag = std::string(kBattle) + "FailPanel/Window/Grow/BagBtn";
const std::string kDefeatSkill = std::string(kBattle) + "FailPanel/Window/Grow/SkillBtn";
const std::string kBag = std::string(kMenu) + "BagBtn";
const std::string kAutoEquip = "UI_Canvas/Screens/BagPanel/Equipment/AutoEquipBtn";
const std::string kSkill = std::string(kMenu) + "SkillBtn";

// What a player can read and press, the guide's own pointer left out.
struct Reachable {
    std::set<std::string> labels;
    std::set<std::string> buttons;
};

class NewPlayerGuideTest : public testsupport::GameSceneFixture {
protected:
    NewPlayerGuide& guide() const { return *scene().Find(kGuide)->GetComponent<NewPlayerGuide>(); }
    // The path of the button the pointer stands on, or "" when it points nowhere.
    std::string PointedAt() const {
        const platform::GameObject* root = scene().Find(kGuide);
        // An ended guide is switched off as an object, so its active flag is checked before it is
        // asked for a button. Both that case and a null button come out as an empty path.
        const platform::Button* button = root->activeSelf() ? guide().PointedAt() : nullptr;
        return button ? button->gameObject().Path() : "";
    }
    std::string Hint() const { return guide().hint->text; }

    // Presses as a player would and gives the guide the time to look again.
    void Press(const std::string& path) {
        platform::PressButton(path);
        runner.RunFrames(kLookFrames);
    }
    // Runs blow at each check until the panel reports the battle over, so fighters that join the
    // lists later are struck too. A fight must already have been entered, as the battle panel is
    // taken from BattleManager at the start. A failing ASSERT leaves this helper, not the test
    // that called it.
    void EndTheFight(const std::function<void()>& blow) {
        BattlePanel& battle = *BattleManager::instance->battlePanel;
        ASSERT_TRUE(runner.RunUntil(
            [&] {
                blow();
                return battle.battleOver();
            },
            kMostFrames));
        runner.RunFrames(kLookFrames);
    }
    void WinTheFight() {
        EndTheFight([] {
            // The list is copied because a unit brought to 0 may leave it, which would break a
            // loop over the original.
            for (auto enemy : std::vector(BattleManager::instance->curEnemy_List)) {
                enemy->UpdateUI(0);
            }
        });
    }
    void LoseTheFight() {
        EndTheFight([] {
            for (auto fighter : std::vector(BattleManager::instance->curCharacter_List)) {
                if (fighter) {
                    fighter->UpdateUI(0);
                }
            }
        });
    }

    Reachable WhatAPlayerReaches() const {
        // Records paths, not texts, so two snapshots can be compared as sets. A label counts when
        // it has text and VisibleUi says it shows; a button counts when it can be pressed.
        // Anything under the guide's own path is dropped, or hiding the pointer would itself
        // change the result.
        const platform::VisibleUi visible(&scene());
        Reachable reachable;
        for (const auto& placed : visible.placed()) {
            const auto* label = dynamic_cast<const platform::Text*>(placed.graphic);
            const std::string path = placed.graphic->gameObject().Path();
            if (label && !label->text.empty() && !path.starts_with(kGuide) &&
                visible.Shows(*label)) {
                reachable.labels.insert(path);
            }
        }
        for (const auto& button : visible.PressableButtons()) {
            if (!button.path.starts_with(kGuide)) {
                reachable.buttons.insert(button.path);
            }
        }
        return reachable;
    }
    // The pointer on screen hides no label and takes no press of what is below it.
    void ExpectPointerCoversNothing() {
        SCOPED_TRACE(PointedAt());
        // No frame runs between the two snapshots, so the pointer is what differs between them. It
        // is switched back on before the checks, so the test can go on following it.
        const Reachable with = WhatAPlayerReaches();
        guide().pointer->SetActive(false);
        const Reachable without = WhatAPlayerReaches();
        guide().pointer->SetActive(true);
        EXPECT_EQ(with.labels, without.labels);
        EXPECT_EQ(with.buttons, without.buttons);
        EXPECT_TRUE(with.buttons.contains(PointedAt())) << "it points at what can be pressed";
    }
    // A panel fading in is pointed into once it shows whole.
    void WaitForPointerOn(const std::string& button) {
        // The result is dropped: when 64 frames pass without a match, the caller's own check
        // reports which button was pointed at instead.
        runner.RunUntil([&] { return PointedAt() == button; }, kSettleFrames);
    }
    // Walks a step's pointers, pressing each button the pointer stands on and checking what it
    // covers.
    void Follow(const std::vector<std::string>& buttons) {
        for (const std::string& button : buttons) {
            WaitForPointerOn(button);
            ASSERT_EQ(PointedAt(), button);
            ExpectPointerCoversNothing();
            Press(button);
        }
    }
};

TEST_F(NewPlayerGuideTest, LeadsANewPlayerFromTheAdventureToTheProfessionsOnce) {
    StartGame();
    EXPECT_EQ(Hint(), "点击冒险\n挑选关卡");
    Follow({kAdventure, kFirstStage, kEnter});
    EXPECT_EQ(PointedAt(), "") << "nothing to point at while the fight goes on";
    WinTheFight();
    // The same stage is opened a second time, but now the pointer goes to the idle button in place
    // of the enter button, since the stage has been won.
    Follow({kVictoryExit, kAdventure, kFirstStage, kGuaJi, kBag, kAutoEquip, kSkill});
    EXPECT_EQ(PointedAt(), "");
    EXPECT_FALSE(scene().Find(kGuide)->activeSelf()) << "done with, it looks no more";
    EXPECT_EQ(GameManager::guideStep, NewPlayerGuide::stepCount);

    // The restart loads the stored record, which shows that the end of the guide was saved and not
    // merely held in GameManager.
    RestartGame();
    EXPECT_EQ(StoredRecord().guideStep, NewPlayerGuide::stepCount);
    EXPECT_FALSE(scene().Find(kGuide)->activeSelf());
}

TEST_F(NewPlayerGuideTest, APressOffTheWayLeavesTheStepAndThePointerFindsItsWayBack) {
    StartGame();
    Press(kAdventure);
    Press(kSkill);
    // The profession screen's first hint asks to be read: nothing is pointed at above it.
    EXPECT_EQ(PointedAt(), "");
    Press("UI_Canvas/RemindPanel/DeterminePanel/DeterminePanel/Window/ConfirmBtn");
    // Closing that hint lets the pointer return. It starts again from the adventure button because
    // the profession screen took the player away from the stages.
    Follow({kAdventure, kFirstStage});
    Press(std::string(kInfo) + "CloseBtn");
    Follow({kFirstStage, kEnter});
}

TEST_F(NewPlayerGuideTest, AStepReachedIsKeptAndALostFightLeadsBackToTheFight) {
    J_Data record;
    record.guideStep = 3;  // won 1-1 and make it the idle stage, which this save never did
    JsonUse::StoreRecord(record);
    StartGame();
    EXPECT_EQ(GameManager::guideStep, 3);
    Follow({kAdventure, kFirstStage, kEnter});
    LoseTheFight();
    WaitForPointerOn(kDefeatExit);
    EXPECT_EQ(Hint(), "点击离开\n再试一次");
    Follow({kDefeatExit, kAdventure, kFirstStage});
    EXPECT_EQ(PointedAt(), kEnter) << "with no stars the stage cannot be the idle stage yet";
}

TEST_F(NewPlayerGuideTest, TheDefeatPanelsWayToTheBagOrTheProfessionsDoesThatStep) {
    // Each case starts at the step that asks for the bag or the professions and loses a fight
    // there. Pressing the panel's button counts as that step: 4 becomes 5 and the pointer moves on
    // to auto equip, while 6 becomes 7 and nothing is pointed at.
    const struct {
        std::int32_t step;
        std::string press;
        std::string pointedAfter;
    } cases[] = {
        {4, kDefeatBag, kAutoEquip},
        {6, kDefeatSkill, ""},
    };
    for (const auto& [step, press, pointedAfter] : cases) {
        SCOPED_TRACE(press);
        J_Data record;
        record.guideStep = step;
        JsonUse::StoreRecord(record);
        StartGame();
        Press(kAdventure);
        Press(kFirstStage);
        Press(kEnter);
        LoseTheFight();
        WaitForPointerOn(kDefeatExit);
        Press(press);
        EXPECT_EQ(GameManager::guideStep, step + 1);
        EXPECT_EQ(PointedAt(), pointedAfter);
    }
}

TEST_F(NewPlayerGuideTest, APlayerWhoGotAnywhereBeforeNeverSeesIt) {
    // Saves of an earlier version, which have no step of the guide.
    const struct {
        const char* what;
        std::function<void(J_Data&)> progress;
    } saves[] = {
        {"a stage cleared",
         [](J_Data& r) {
             r.adventureSave_List.push_back(std::make_shared<AdventureSave>(
                 AdventureSave{testsupport::ShippedContent::FirstStage().ID, 2}));
         }},
        {"an idle stage",
         [](J_Data& r) { r.guaJiAdventureID = testsupport::ShippedContent::FirstStage().ID; }},
        {"coins", [](J_Data& r) { r.coin = 10; }},
        {"a material in the bag",
         [](J_Data& r) {
             auto material = std::make_shared<ItemSave>();
             material->ID = testsupport::ShippedContent::Material().ID;
             material->Count = 1;
             r.itemSave_List.push_back(material);
         }},
    };
    for (const auto& [what, progress] : saves) {
        SCOPED_TRACE(what);
        J_Data record;
        progress(record);
        JsonUse::StoreRecord(record);
        StartGame();
        EXPECT_FALSE(scene().Find(kGuide)->activeSelf());
        // The stored step stays 0, so the guide cannot rely on it and has to judge the progress
        // again at the second start.
        RestartGame();
        EXPECT_FALSE(scene().Find(kGuide)->activeSelf());
        EXPECT_EQ(StoredRecord().guideStep, 0) << "the save is written as it was read";
    }
}

TEST_F(NewPlayerGuideTest, SkippingEndsItForGood) {
    StartGame();
    Press(kAdventure);
    // The skip button sits in the pointer's own bubble, so it is reached while the pointer is
    // shown. The step jumps straight to stepCount, the same end a full walk reaches.
    Press(std::string(kGuide) + "/Pointer/Bubble/Fill/SkipBtn");
    EXPECT_FALSE(scene().Find(kGuide)->activeSelf());
    Press(kFirstStage);
    RestartGame();
    EXPECT_FALSE(scene().Find(kGuide)->activeSelf());
    EXPECT_EQ(StoredRecord().guideStep, NewPlayerGuide::stepCount);
}

}  // namespace
