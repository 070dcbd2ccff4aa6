#pragma once

#include <string>
#include <vector>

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
};

}  // namespace testsupport
