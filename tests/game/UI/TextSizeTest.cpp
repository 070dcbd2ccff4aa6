/*
 * Picks text sizes in the settings panel by pressing its buttons and checks that the row's text,
 * the marked choice and the global text scale agree. A choice takes effect at once, is dropped
 * when the panel closes unsaved, and comes back after a restart once saved. A stored value that
 * the panel does not offer must act like 100 percent.
 */
#include <gtest/gtest.h>

#include <string>

#include "UI/SettingsPanel.h"
#include "game/GameSceneFixture.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/TextSize.h"
#include "platform/ui/UiDriver.h"

namespace {

constexpr const char* kRow = "UI_Canvas/SettingsPanel/Window/TextSize/";

class TextSizeTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        StartGame();
    }

    void OpenSettings() { Press("UI_Canvas/UpBarPanel/SettingsBtn"); }
    void PressInSettings(const std::string& button) {
        Press("UI_Canvas/SettingsPanel/Window/" + button);
    }
    void Choose(int percent) { PressInSettings("TextSize/Size" + std::to_string(percent)); }
    // What the row says and which choice it marks.
    std::string Shown() const {
        // Collects the name of every marked choice instead of stopping at the first, so two marks
        // or none make the comparison fail.
        std::string marked;
        for (const auto& [percent, name] : SettingsPanel::textSizes) {
            // The parentheses build a std::string first. Without them kRow would be added to a
            // plain literal, which does not compile.
            if (scene().Find(kRow + ("Size" + std::to_string(percent)) + "/Chosen")->activeSelf()) {
                marked += name;
            }
        }
        return platform::ReadText(std::string(kRow) + "Value") + " " + marked;
    }
};

TEST_F(TextSizeTest, AChoiceSizesTheLabelsAtOnceAndClosingUnsavedDropsIt) {
    EXPECT_EQ(platform::TextSize::scale, 1) << "a new player reads the screens as laid out";
    OpenSettings();
    EXPECT_EQ(Shown(), "100% 标准");

    Choose(150);
    EXPECT_EQ(Shown(), "150% 特大");
    // 1.5 and 1.25 are exact in binary floating point, so comparing with EXPECT_EQ is sound here.
    EXPECT_EQ(platform::TextSize::scale, 1.5f);
    Choose(125);
    EXPECT_EQ(Shown(), "125% 较大");
    EXPECT_EQ(platform::TextSize::scale, 1.25f);

    PressInSettings("CloseBtn");
    EXPECT_EQ(platform::TextSize::scale, 1) << "not saved, so dropped";
    OpenSettings();
    EXPECT_EQ(Shown(), "100% 标准");
}

TEST_F(TextSizeTest, ASavedChoiceSizesTheLabelsFromTheNextStartOn) {
    OpenSettings();
    Choose(150);
    PressInSettings("SaveBtn");
    EXPECT_EQ(platform::PlayerPrefs::GetInt(SettingsPanel::textSizeKey, 0), 150);
    PressInSettings("CloseBtn");
    EXPECT_EQ(platform::TextSize::scale, 1.5f);

    // The scale outlives RestartGame within one process, so it is put back first; otherwise a
    // start that ignored the preference would still pass.
    platform::TextSize::scale = 1;  // as a new process starts
    RestartGame();
    EXPECT_EQ(platform::TextSize::scale, 1.5f);
    OpenSettings();
    EXPECT_EQ(Shown(), "150% 特大");
}

TEST_F(TextSizeTest, AStoredSizeThatIsNotOfferedReadsAsLaidOut) {
    // No rounding to a neighbour is accepted: 130 lies between the offered 125 and 150 and still
    // has to read as 100.
    for (const int stored : {0, 130, -150, 1000000}) {
        platform::PlayerPrefs::SetInt(SettingsPanel::textSizeKey, stored);
        RestartGame();
        EXPECT_EQ(platform::TextSize::scale, 1) << stored;
        OpenSettings();
        EXPECT_EQ(Shown(), "100% 标准") << stored;
        PressInSettings("CloseBtn");
    }
}

}  // namespace
