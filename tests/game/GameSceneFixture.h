#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Json/J_Data.h"
#include "platform/core/Json.h"
#include "support/SceneTest.h"

namespace testsupport {

// The real game scene, headless, in a fresh data folder.
class GameSceneFixture : public SceneTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the game scene (again) and runs its first frame.
    void StartGame();
    // The texts of the tips on screen now.
    std::vector<std::string> VisibleTips() const;
    // The messages of the open error panels, oldest first.
    std::vector<std::string> OpenErrors() const;
    // The messages of the open confirmation panels, oldest first.
    std::vector<std::string> OpenConfirmations() const;
    // The counts of the gain notices on screen now ("X5"), oldest first.
    std::vector<std::string> VisibleGains() const;

    // The shipped content, to change in a test.
    static platform::Json ShippedDataBase();
    // Plays with `content` as the database from the next StartGame on.
    void UseDataBase(const platform::Json& content);
    // Presses the button at `path` as a player would and runs the frame that answers it.
    void Press(const std::string& path);
    // Presses the offline-reward panel's get button, as a returning player does first.
    void TakeOfflineReward();
    // Quits the game, which saves, and starts it again in the same data folder.
    void RestartGame();
    // The record the last save wrote.
    static J_Data StoredRecord();

private:
    std::filesystem::path shippedAssets_;
};

}  // namespace testsupport
