/*
 * Works the settings panel's frame-rate switch by pressing buttons in a started game, then
 * compares what the switch shows with the global frame cap and the stored preference. A press
 * changes the cap at once, but only a save carries it past closing the panel or restarting the
 * game. A cap of 0 means no limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "UI/SettingsPanel.h"
#include "game/GameSceneFixture.h"
#include "platform/core/FrameRate.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/UiDriver.h"

namespace {

constexpr const char* kSwitch = "UI_Canvas/SettingsPanel/Window/PowerSaving/";

class PowerSavingTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        StartGame();
    }

    void PressInSettings(const std::string& button) {
        Press("UI_Canvas/SettingsPanel/Window/" + button);
    }
    // The label of the half of the switch that shows.
    std::string SwitchShows() const {
        // The first active half wins. If neither shows, the empty result fails the label
        // comparison in the test.
        for (const char* half : {"SwitchOn", "SwitchOff"}) {
            if (scene().Find(std::string(kSwitch) + half)->activeInHierarchy()) {
                return platform::ReadText(std::string(kSwitch) + half + "/Text");
            }
        }
        return "";
    }
};

TEST_F(PowerSavingTest, TheSwitchCapsTheFramesAtOnceAndClosingUnsavedLiftsTheCap) {
    EXPECT_EQ(platform::FrameRate::cap, 0) << "a new player runs at the display's rate";
    Press("UI_Canvas/UpBarPanel/SettingsBtn");
    EXPECT_EQ(SwitchShows(), "不限帧率");

    // The halves are named for the state they show, not for what a press does: pressing SwitchOff
    // turns the cap on, and SwitchOn lifts it again.
    PressInSettings("PowerSaving/SwitchOff");
    EXPECT_EQ(SwitchShows(), "每秒30帧");
    EXPECT_EQ(platform::FrameRate::cap, SettingsPanel::powerSavingRate);

    PressInSettings("CloseBtn");
    EXPECT_EQ(platform::FrameRate::cap, 0) << "not saved, so dropped";
    Press("UI_Canvas/UpBarPanel/SettingsBtn");
    EXPECT_EQ(SwitchShows(), "不限帧率");
}

TEST_F(PowerSavingTest, ASavedChoiceCapsTheFramesFromTheNextStartOn) {
    Press("UI_Canvas/UpBarPanel/SettingsBtn");
    PressInSettings("PowerSaving/SwitchOff");
    PressInSettings("SaveBtn");
    EXPECT_EQ(platform::PlayerPrefs::GetInt(SettingsPanel::powerSavingKey, 0), 1);
    PressInSettings("CloseBtn");
    EXPECT_EQ(platform::FrameRate::cap, SettingsPanel::powerSavingRate);

    // The cap is global and would survive the restart inside this process. With it cleared, the
    // next check passes only if starting the game applies the stored choice.
    platform::FrameRate::cap = 0;  // as a new process starts
    RestartGame();
    EXPECT_EQ(platform::FrameRate::cap, SettingsPanel::powerSavingRate);
    Press("UI_Canvas/UpBarPanel/SettingsBtn");
    EXPECT_EQ(SwitchShows(), "每秒30帧");

    PressInSettings("PowerSaving/SwitchOn");
    PressInSettings("SaveBtn");
    RestartGame();
    EXPECT_EQ(platform::FrameRate::cap, 0);
}

}  // namespace
