#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managers/PlayTimeLimit.h"
#include "Scenes/GameScene.h"
#include "Scenes/StartScene.h"
#include "Services/GameServices.h"
#include "Static/Settings.h"
#include "game/GameSceneFixture.h"
#include "platform/core/SceneManager.h"
#include "platform/sdk/PlatformServices.h"

namespace {

class PlayTimeLimitTest : public testsupport::GameSceneFixture {};

// The time ran out while the game scene loaded: the start scene heard it, the game scene finds
// none left when it starts.
TEST_F(PlayTimeLimitTest, AGameSceneEnteredWithNoPlayTimeLeftSendsThePlayerBack) {
    platform::ServiceSettings settings;
    settings.latencySeconds = 0.25;
    settings.minorProtection.remainingSeconds = 1;
    GameServices::Use(platform::PlatformServices::Local(settings));
    auto& check = *GameServices::Get()->minorProtection;
    check.Init({Settings::gameID(), true, false});
    check.StartCheck("guest");
    constexpr int kLoading = 99;  // a scene for the service's time to pass in
    platform::SceneManager::Register(kLoading, "Loading", [](platform::Scene&) {});
    platform::SceneManager::LoadScene(kLoading);
    runner.RunRealSeconds(2);
    ASSERT_EQ(check.RemainingTime(), 0);

    StartGame();
    EXPECT_EQ(OpenErrors(),
              std::vector<std::string>{"剩余游戏时间已用完。请在下一个可以游戏的时段再来。"
                                       "游戏进度会自动保存，稍后返回开始界面。"});
    runner.RunRealSeconds(PlayTimeLimit::returnDelaySeconds + 0.1);
    EXPECT_EQ(platform::SceneManager::ActiveSceneIndex(), StartScene::index);
}

TEST_F(PlayTimeLimitTest, AGameSceneEnteredWithoutSigningInWatchesNothing) {
    StartGame();
    runner.RunRealSeconds(PlayTimeLimit::returnDelaySeconds + 0.1);
    EXPECT_TRUE(OpenErrors().empty());
    EXPECT_EQ(platform::SceneManager::ActiveSceneIndex(), GameScene::index);
}

}  // namespace
