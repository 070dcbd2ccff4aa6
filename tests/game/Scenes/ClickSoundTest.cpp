#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Managers/MusicManager.h"
#include "game/GameSceneFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/VisibleUi.h"
#include "support/CaseName.h"

namespace {

// A press of the button reading `label`, after the presses that reach it from the home screen.
struct Press {
    const char* name;
    std::vector<std::string> reach;
    std::string label;
    bool clicks;
};

void PrintTo(const Press& press, std::ostream* out) {
    *out << press.label;
}

class ClickSoundTest : public testsupport::GameSceneFixture,
                       public ::testing::WithParamInterface<Press> {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        StartGame();
    }

    // As a player presses it: the one button that shows reading exactly `label`.
    void PressLabelled(const std::string& label) {
        std::vector<platform::VisibleUi::PressableButton> found;
        for (auto& button : platform::VisibleUi().PressableButtons()) {
            if (std::ranges::find(button.labels, label) != button.labels.end()) {
                found.push_back(button);
            }
        }
        ASSERT_EQ(found.size(), 1u) << "buttons reading " << label;
        platform::Click(*found.front().widget);
    }

    static platform::AudioSource& Click() { return *MusicManager::instance->buttonClick; }
};

TEST_P(ClickSoundTest, APressPlaysTheClickUnlessTheRulesKeepItSilent) {
    for (const std::string& step : GetParam().reach) {
        PressLabelled(step);
        runner.RunFrames(1);
    }
    Click().Stop();
    PressLabelled(GetParam().label);
    EXPECT_EQ(Click().isPlaying(), GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ClickSoundTest,
    ::testing::Values(Press{"MenuButton", {}, "冒险", true},
                      Press{"TopBarButton", {}, "设置", true},
                      Press{"StageSlot", {"冒险"}, "1-1", true},
                      Press{"ConfirmationButton", {"退出"}, "取消", true},
                      // A tab's handler plays the click, as the screen opens a tab silently.
                      Press{"BagTab", {"背包"}, "防具", true},
                      Press{"CompanionPlace", {"伙伴"}, "1号位", true},
                      Press{"PaintButton", {"背包", "外观", "头发"}, "调色", false},
                      Press{"SkillPlace", {"职业", "确定"}, "技能1", false}),
    testsupport::CaseName());

}  // namespace
