/*
 * Drives the running game's menu, top bar, settings window and exit dialog by pressing buttons at
 * their hierarchy paths, then compares positions, texts and stored values. SetUp has already
 * started the game, so a test begins with the home screen open. Helpers turn what is on screen
 * into lists of names, so that one comparison catches both a missing and a surplus screen or
 * marked button. Tests about what survives a launch, or about a spoiled database, change the
 * stored data first and then restart the game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Adventure/AdventureManager.h"
#include "Battle/BattleBackdrop.h"
#include "Managers/GameManager.h"
#include "Managers/MusicManager.h"
#include "Managers/PowerManager.h"
#include "Skill/SkillPanel.h"
#include "Static/CountType.h"
#include "Static/Settings.h"
#include "UI/Tip.h"
#include "game/GameSceneFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/rig/CharacterRig.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiDriver.h"

namespace {

using platform::PressButton;
using platform::ReadText;

// These prefixes end in a slash, so a child's name is appended directly. Joining one to a string
// literal needs the std::string wrapper, since two char pointers cannot be added.
constexpr const char* kMenu = "UI_Canvas/ButtonPanel/";
constexpr const char* kScreens = "UI_Canvas/Screens/";
constexpr const char* kSettings = "UI_Canvas/SettingsPanel/Window/";
constexpr const char* kConfirm = "UI_Canvas/RemindPanel/DeterminePanel/DeterminePanel/Window/";
constexpr const char* kMainScreens[] = {"HomePanel", "AdventurePanel", "SkillPanel", "BagPanel",
                                        "CompanionPanel"};

class MainMenuTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        StartGame();
    }

    void PressMenu(const std::string& button) {
        Press(std::string(kMenu) + "MiddleButtons/" + button);
    }

    // The main screens placed where the player sees them.
    std::vector<std::string> ShownScreens() const {
        // The result follows the order of kMainScreens, and each name there has to exist in the
        // scene, as the object found is used without a null check.
        std::vector<std::string> shown;
        for (const char* name : kMainScreens) {
            const auto* screen = scene().Find(std::string(kScreens) + name);
            // Both conditions are needed: a screen moved away from the origin counts as hidden
            // even if active, and so does an inactive one that still sits at the origin.
            if (screen->activeInHierarchy() &&
                screen->rectTransform()->anchoredPosition == platform::Vector2{0, 0}) {
                shown.emplace_back(name);
            }
        }
        return shown;
    }
    // The menu buttons that show their screen is the one open.
    std::vector<std::string> MarkedButtons() const {
        std::vector<std::string> marked;
        for (const auto* button : scene().Find(std::string(kMenu) + "MiddleButtons")->children()) {
            // Children without an "Open" object are passed over, so the row may also hold objects
            // that are not screen buttons.
            if (const auto* open = button->Find("Open"); open && open->activeInHierarchy()) {
                marked.push_back(button->name);
            }
        }
        return marked;
    }
    // Looks the slider up on every call, so a call after RestartGame reaches the new scene's
    // slider; a reference kept from before would belong to the old scene.
    platform::Slider& SliderOf(const std::string& row) const {
        return *scene().Find(kSettings + row + "/Slider")->GetComponent<platform::Slider>();
    }
    bool SettingsOpen() const {
        return scene().Find("UI_Canvas/SettingsPanel")->rectTransform()->anchoredPosition ==
               platform::Vector2{0, 0};
    }
    // Checks both pictures, so a switch that shows the two at once, or neither, does not pass as
    // on.
    bool SwitchShowsOn() const {
        return scene().Find(std::string(kSettings) + "SoundSwitch/SwitchOn")->activeInHierarchy() &&
               !scene().Find(std::string(kSettings) + "SoundSwitch/SwitchOff")->activeInHierarchy();
    }
    std::string TopBar(const std::string& counter) const {
        return ReadText("UI_Canvas/UpBarPanel/" + counter + "/Value");
    }
    // Several errors can be open together. The loop relies on each press closing one and ends only
    // when none is left.
    void CloseErrors() {
        while (!OpenErrors().empty()) {
            Press("UI_Canvas/RemindPanel/ErrorPanel/ErrorPanel/Window/CloseBtn");
        }
    }
    // If the question differs, the ASSERT leaves only this helper, before any answer is pressed;
    // the calling test goes on to its own checks.
    void AnswerExit(const char* button) {
        Press(std::string(kMenu) + "ExitBtn");
        ASSERT_EQ(OpenConfirmations(), std::vector<std::string>{"是否确定保存并退出游戏？"});
        Press(std::string(kConfirm) + button);
    }
};

TEST_F(MainMenuTest, TheGameOpensOnTheHomeScreenWithBothBars) {
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{"HomePanel"});
    EXPECT_EQ(MarkedButtons(), std::vector<std::string>{"HomeBtn"});
    EXPECT_EQ(ReadText(std::string(kScreens) + "HomePanel/GuaJi/Stage"), "挂机关卡：尚未设置");
    for (const char* bar : {"UI_Canvas/ButtonPanel", "UI_Canvas/UpBarPanel"}) {
        EXPECT_EQ(scene().Find(bar)->rectTransform()->anchoredPosition, (platform::Vector2{0, 0}));
    }
    EXPECT_EQ(scene().Find("UI_Canvas/BattlePanel")->rectTransform()->anchoredPosition,
              Settings::ui_init_pos);
}

TEST_F(MainMenuTest, EachMenuButtonShowsItsScreenAloneAtNormalSpeed) {
    struct Case {
        const char* button;
        const char* screen;
        const char* title;  // of the screens still to come
    };
    // The profession screen's one-time hint would cover the menu.
    platform::PlayerPrefs::SetInt(SkillPanel::hintKey, 1);
    // The cases share one running game, so each press must also hide the screen the case before it
    // opened. Home comes last, when another screen is open and its button has something to change.
    for (const Case& c :
         {Case{"AdventureBtn", "AdventurePanel", nullptr}, Case{"SkillBtn", "SkillPanel", nullptr},
          Case{"BagBtn", "BagPanel", nullptr}, Case{"CompanionBtn", "CompanionPanel", nullptr},
          Case{"HomeBtn", "HomePanel", nullptr}}) {
        SCOPED_TRACE(c.button);
        // Set again before every press; otherwise the cases after the first would find the speed
        // of 1 that the first one left behind.
        platform::Time::timeScale = 2;
        PressMenu(c.button);
        EXPECT_EQ(platform::Time::timeScale, 1);
        EXPECT_EQ(ShownScreens(), std::vector<std::string>{c.screen});
        EXPECT_EQ(MarkedButtons(), std::vector<std::string>{c.button}) << "the menu shows which";
        if (c.title) {
            EXPECT_EQ(ReadText(std::string(kScreens) + c.screen + "/Title"), c.title);
        }
    }
    PressMenu("BagBtn");
    EXPECT_FALSE(scene().Find(std::string(kScreens) + "HomePanel")->activeSelf())
        << "the hidden home screen is also inactive";
}

// The hero stands on the idle stage's field, dressed as its fighter is; both leave with the
// home screen, since the other screens and the battle draw over the world.
TEST_F(MainMenuTest, HomeShowsTheHeroOnTheIdleStagesField) {
    const auto* figure = scene().Find("HomeHero");
    const auto& backdrop = *scene().Find("BattleBackdrop")->GetComponent<BattleBackdrop>();
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(figure->activeSelf());
    EXPECT_EQ(backdrop.shownChapter(), 1) << "a new player's home is the first chapter's field";
    const auto& rig = *figure->GetComponentInChildren<platform::CharacterRig>();
    const auto& fighter =
        *scene().Find("Characters/Player")->GetComponentInChildren<platform::CharacterRig>(true);
    // Checked before the comparison, because two rigs without hair would also compare equal.
    EXPECT_NE(rig.hair, nullptr);
    EXPECT_EQ(rig.hair, fighter.hair);

    PressMenu("AdventureBtn");
    EXPECT_FALSE(figure->activeSelf());
    // Chapter 0 stands for no field shown.
    EXPECT_EQ(backdrop.shownChapter(), 0);

    auto& adventures = *AdventureManager::instance;
    // The first stage of chapter 2 will do: it only has to differ from the chapter 1 shown at the
    // start. It is set while home is hidden, so the field must be chosen anew when home opens.
    const auto stage = std::ranges::find_if(adventures.adventure_List, [](const auto& each) {
        return each->adventureType->Chapter == 2;
    });
    // Also protects the dereference of `stage` below.
    ASSERT_NE(stage, adventures.adventure_List.end());
    adventures.SetGuaJiAdventure(*stage);
    PressMenu("HomeBtn");
    EXPECT_TRUE(figure->activeSelf());
    EXPECT_EQ(backdrop.shownChapter(), 2);
}

TEST_F(MainMenuTest, TheTopBarFollowsTheCurrencies) {
    EXPECT_EQ(TopBar("Energy"), "0 / 100");
    PowerManager& power = *PowerManager::instance;
    power.AddCount(CountType::coin, 123456);
    power.AddCount(CountType::professionExp, 42);
    power.AddCount(CountType::energy, 150);
    // The expected text comes from the game's own converter, so this checks that the cell follows
    // the count, not how large numbers are worded.
    EXPECT_EQ(TopBar("Coin"), PowerManager::NumToNumAndChinese(123456));
    EXPECT_EQ(TopBar("ProfessionExp"), "42");
    EXPECT_EQ(TopBar("Energy"), "150 / 100") << "the maximum is shown whatever the count";
    EXPECT_EQ(TopBar("Power"), PowerManager::NumToNumAndChinese(power.power));
    EXPECT_EQ(TopBar("TotalLevel"), std::to_string(power.totalLevel));

    // A gain tip shows the same picture as the currency's cell in the bar.
    const auto tips =
        scene().Find("UI_Canvas/RemindPanel/GetItemPanel")->GetComponentsInChildren<Tip>();
    // Guards the indexing below, which takes the coin's tip to be first and the profession
    // experience's second.
    ASSERT_EQ(tips.size(), 2u) << "energy has no tip";
    for (const auto& [tip, cell] :
         {std::pair{tips[0], "Coin"}, std::pair{tips[1], "ProfessionExp"}}) {
        SCOPED_TRACE(cell);
        const auto* bar = scene().Find(std::string("UI_Canvas/UpBarPanel/") + cell + "/Icon");
        ASSERT_NE(bar, nullptr);
        // Without this, two missing pictures would count as the same picture.
        EXPECT_NE(tip->icon->sprite, nullptr);
        EXPECT_EQ(tip->icon->sprite, bar->GetComponent<platform::Image>()->sprite);
    }
}

TEST_F(MainMenuTest, UnsavedSettingsAreDroppedOnClose) {
    Press("UI_Canvas/UpBarPanel/SettingsBtn");
    ASSERT_TRUE(SettingsOpen());
    EXPECT_EQ(SliderOf("Music").value(), 100) << "first launch";
    EXPECT_EQ(ReadText(std::string(kSettings) + "Music/Value"), "100");
    EXPECT_TRUE(SwitchShowsOn());
    EXPECT_EQ(ReadText(std::string(kSettings) + "Version"), "版本 " + Settings::version);

    MusicManager& music = *MusicManager::instance;
    SliderOf("Music").SetValue(35);
    EXPECT_EQ(ReadText(std::string(kSettings) + "Music/Value"), "35");
    // The slider runs in whole percent, so 35 scales the track's base volume by 35 / 100 = 0.35.
    EXPECT_FLOAT_EQ(music.bgm->volume, music.bgm_vol * 0.35f) << "the music follows at once";
    // The button is named for the state it shows: pressing SwitchOn turns the sound off.
    Press(std::string(kSettings) + "SoundSwitch/SwitchOn");
    EXPECT_EQ(Settings::isSoundOn, 0);
    EXPECT_FALSE(SwitchShowsOn());

    Press(std::string(kSettings) + "CloseBtn");
    EXPECT_FALSE(SettingsOpen());
    EXPECT_FLOAT_EQ(music.bgm->volume, music.bgm_vol) << "back to the stored volume";
    EXPECT_EQ(Settings::isSoundOn, 1);
    // Opened again because the widgets have to be reset as well as the values behind them.
    Press("UI_Canvas/UpBarPanel/SettingsBtn");
    EXPECT_EQ(SliderOf("Music").value(), 100);
    EXPECT_TRUE(SwitchShowsOn());
}

TEST_F(MainMenuTest, SavedSettingsStayOpenAndOutliveARestart) {
    Press("UI_Canvas/UpBarPanel/SettingsBtn");
    SliderOf("SoundFx").SetValue(60);
    SliderOf("Music").SetValue(35);
    Press(std::string(kSettings) + "SoundSwitch/SwitchOn");
    Press(std::string(kSettings) + "SaveBtn");
    EXPECT_EQ(VisibleTips(), std::vector<std::string>{"设置已保存"});
    EXPECT_TRUE(SettingsOpen()) << "saving keeps the panel open";
    // Stored as a fraction, not in slider units: 35 becomes 0.35 and is shown as 35 again after
    // the restart.
    EXPECT_FLOAT_EQ(platform::PlayerPrefs::GetFloat("music"), 0.35f);
    // The default of 1 makes a key that was never written read as "on", which fails the check.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("isSoundOn", 1), 0);
    Press(std::string(kSettings) + "CloseBtn");

    RestartGame();
    EXPECT_EQ(Settings::isSoundOn, 0);
    EXPECT_FALSE(SwitchShowsOn());
    Press("UI_Canvas/UpBarPanel/SettingsBtn");
    EXPECT_EQ(SliderOf("SoundFx").value(), 60);
    EXPECT_EQ(SliderOf("Music").value(), 35);
    EXPECT_EQ(ReadText(std::string(kSettings) + "Music/Value"), "35");
}

TEST_F(MainMenuTest, TheSaveButtonWritesTheGame) {
    PowerManager::instance->AddCount(CountType::coin, 777);
    Press(std::string(kMenu) + "SaveBtn");
    // Only the last tip is compared, so a tip shown earlier, such as one for the coins gained,
    // does not matter.
    EXPECT_EQ(VisibleTips().back(), "游戏已保存");
    EXPECT_EQ(StoredRecord().coin, 777);
}

// Cancels and confirms in the same run. The coins are added in between, so a stored 555 can only
// come from the save that the confirmed exit makes.
TEST_F(MainMenuTest, ExitAsksThenSavesAndQuits) {
    AnswerExit("CancelBtn");
    EXPECT_FALSE(runner.quit()) << "cancelling keeps playing";

    PowerManager::instance->AddCount(CountType::coin, 555);
    AnswerExit("ConfirmBtn");
    EXPECT_TRUE(runner.quit());
    EXPECT_EQ(StoredRecord().coin, 555);
}

TEST_F(MainMenuTest, ExitWhoseSaveFailsKeepsTheGameRunning) {
    platform::Json content = ShippedDataBase();
    content["ItemDB"] = 5;  // unreadable: this run may not save
    UseDataBase(content);
    RestartGame();
    runner.RunFrames(1);
    // Errors raised by the unreadable database are cleared here, so the single error counted after
    // the exit belongs to the failed save.
    CloseErrors();

    AnswerExit("ConfirmBtn");
    EXPECT_FALSE(runner.quit()) << "quitting now would lose the progress";
    EXPECT_EQ(OpenErrors().size(), 1u) << "the failed save is shown";
    // A few more frames would reveal a quit that was merely delayed.
    runner.RunFrames(5);
    EXPECT_FALSE(runner.quit());
    CloseErrors();
    EXPECT_NO_THROW(PressMenu("AdventureBtn")) << "the game goes on";
}

}  // namespace
