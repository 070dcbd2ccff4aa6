#pragma once

#include "Battle/BattleManager.h"
#include "Battle/BattlePanel.h"
#include "game/GameSceneFixture.h"

namespace testsupport {

// The game scene started, with its battle at hand.
class BattleSceneFixture : public GameSceneFixture {
protected:
    // Two minutes of frames: more than any test battle lasts.
    static constexpr int kMostFrames = 64 * 120;

    void SetUp() override {
        GameSceneFixture::SetUp();
        StartGame();
    }

    BattleManager& manager() const { return *BattleManager::instance; }
    BattlePanel& panel() const { return *manager().battlePanel; }
};

}  // namespace testsupport
