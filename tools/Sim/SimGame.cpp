#include "Sim/SimGame.h"

#include <stdexcept>
#include <string>

#include "Adventure/AdventureManager.h"
#include "Adventure/AdventurePanel.h"
#include "Battle/BattlePanel.h"
#include "Json/JsonUse.h"
#include "Managers/GameManager.h"
#include "Scenes/GameScene.h"
#include "Static/Deployment.h"
#include "platform/core/Clock.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/resources/Resources.h"

namespace {

// As the game's own frames; a battle of an hour has long been decided.
constexpr double kStep = 1.0 / 60;
constexpr int kMostBattleFrames = 60 * 60 * 60;
// Long enough for the once-a-second reward check to see the time that passed.
constexpr double kIdleCheckSeconds = 2;
// Every run starts on the same morning, and only the simulation moves the clock: a wall clock
// that runs on while a loaded machine works would change the minutes paid and so the run.
constexpr platform::DateTime kFirstMorning{2026, 1, 5, 8, 0, 0};

AdventurePanel& Screen() {
    const auto adventures = AdventureManager::instance;
    if (!adventures || !adventures->adventurePanel || !adventures->adventurePanel->battlePanel) {
        throw std::runtime_error("the game scene has no adventure screen");
    }
    return *adventures->adventurePanel;
}

}  // namespace

SimGame::SimGame(std::uint32_t seed, const std::optional<J_Data>& record)
    : run_(seed), runner_(kStep) {
    platform::Clock::SetFixed(kFirstMorning);
    platform::Resources::AssetFolder();
    Deployment::Get();
    if (record) {
        JsonUse::StoreRecord(*record);
    }
    platform::SceneManager::LoadScene(GameScene::index);
    runner_.RunFrames(1);
}

SimGame::~SimGame() {
    runner_.Quit();
    platform::Clock::UseSystem();
}

SimGame::Fight SimGame::FightStage(const Adventure& stage) {
    AdventurePanel& screen = Screen();
    BattlePanel& battle = *screen.battlePanel;
    screen.OpenInfoPanel(AdventureManager::instance->adventure_Dic.at(stage.adventureType->ID));
    screen.OnEnterClick();
    // As a player sees it: the battle screen opened, or the stage's texts could not be read.
    if (battle.gameObject().rectTransform()->anchoredPosition != platform::Vector2{0, 0}) {
        throw std::runtime_error("stage " + stage.StageNumber() + " cannot be fought");
    }
    if (platform::Time::timeScale < 2) {
        battle.OnAccelerateClick();
    }
    const double before = platform::Time::realtimeSinceStartup;
    runner_.RunUntil([&] { return battle.battleOver(); }, kMostBattleFrames);
    seconds_ += platform::Time::realtimeSinceStartup - before;
    const bool lost = battle.failPanel && battle.failPanel->activeSelf();
    const Fight fight{battle.battleOver() && !lost, lost ? 0 : battle.earnedStars(),
                      battle.timerCnt};
    battle.OnExitClick();
    runner_.RunFrames(1);
    return fight;
}

void SimGame::Idle(double seconds) {
    runner_.Skip(seconds);
    runner_.RunRealSeconds(kIdleCheckSeconds);
    seconds_ += seconds + kIdleCheckSeconds;
}
