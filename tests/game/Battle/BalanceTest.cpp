#include <gtest/gtest.h>

#include <memory>

#include "Adventure/AdventureManager.h"
#include "Battle/BattleManager.h"
#include "Battle/BattlePanel.h"
#include "DataBase/Adventure.h"
#include "game/GameSceneFixture.h"

namespace {

// An hour of game time at 64 frames a second.
constexpr int kMostFrames = 64 * 60 * 60;

// The shipped content against a hero who has nothing yet: the first stage must be winnable,
// the last one far out of reach.
class BalanceTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        StartGame();
    }

    // True for a victory.
    bool Fight(const std::shared_ptr<Adventure>& stage) {
        BattlePanel& panel = *BattleManager::instance->battlePanel;
        panel.PanelInit(stage);
        EXPECT_TRUE(BattleManager::startBattle) << "stage " << stage->adventureType->ID;
        EXPECT_TRUE(runner.RunUntil([&] { return panel.battleOver(); }, kMostFrames))
            << "stage " << stage->adventureType->ID << " never ends";
        return panel.successPanel->activeSelf();
    }
};

TEST_F(BalanceTest, ANewHeroWinsTheFirstStageAndLosesTheLast) {
    const auto& stages = AdventureManager::instance->adventure_List;
    ASSERT_GE(stages.size(), 2u);
    EXPECT_TRUE(Fight(stages.front()));
    EXPECT_FALSE(Fight(stages.back()));
}

}  // namespace
