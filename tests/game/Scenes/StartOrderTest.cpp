/*
 * Checks that the behaviours of the game scene start in the order given by the StartOrder table.
 * RecordFirstFrame loads the scene and collects every Start through an observer, and NamedSteps
 * pairs the table's numbers with the objects meant to carry them. The recording has to come first,
 * because NamedSteps reads the instances of the scene it loaded. The test then compares the table,
 * the pairs and the recorded run with one another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Adventure/AdventureManager.h"
#include "Bag/Appearance/AppearanceManager.h"
#include "Bag/BagManager.h"
#include "Battle/BattleManager.h"
#include "Companion/CompanionManager.h"
#include "Managers/GameManager.h"
#include "Managers/MusicManager.h"
#include "Managers/PowerManager.h"
#include "Managers/RemindManager.h"
#include "Scenes/GameScene.h"
#include "Scenes/OfflineScreen.h"
#include "Scenes/SceneSetup.h"
#include "Scenes/StartOrder.h"
#include "Shop/ShopManager.h"
#include "Skill/SkillManager.h"
#include "UI/OfflinePanel.h"
#include "game/GameSceneFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace {

using platform::Behaviour;

// The pointer does not own the behaviour, and it is null when a manager is absent, which the test
// asserts against.
struct Step {
    int order;
    const Behaviour* behaviour;
};

class StartOrderTest : public testsupport::GameSceneFixture {
protected:
    // Every behaviour of the game scene in the order its Start ran in the first frame.
    std::vector<const Behaviour*> RecordFirstFrame() {
        platform::SceneManager::LoadScene(GameScene::index);
        std::vector<const Behaviour*> started;
        // Set after the load, since it belongs to the scene just loaded, and before the first
        // frame, in which the Starts run.
        scene().startObserver = [&started](const Behaviour& behaviour) {
            started.push_back(&behaviour);
        };
        runner.RunFrames(1);
        // The observer refers to the local `started`, so it must be gone before this returns; a
        // later Start would otherwise write to a dead vector.
        scene().startObserver = nullptr;
        return started;
    }

    // The behaviour that carries each numbered step of the table, in the table's order.
    std::vector<Step> NamedSteps() const {
        const auto* offline = scene()
                                  .Find(std::string("UI_Canvas/") + OfflineScreen::kPanel)
                                  ->GetComponent<OfflinePanel>();
        // A number added to the table needs a row here at the same place, or the comparison with
        // the table fails.
        return {{StartOrder::GameManager, GameManager::instance.get()},
                {StartOrder::RemindManager, RemindManager::instance.get()},
                {StartOrder::MusicManager, MusicManager::instance.get()},
                {StartOrder::BagManager, BagManager::instance.get()},
                {StartOrder::SkillManager, SkillManager::instance.get()},
                {StartOrder::CompanionManager, CompanionManager::instance.get()},
                {StartOrder::PowerManager, PowerManager::instance.get()},
                {StartOrder::AdventureManager, AdventureManager::instance.get()},
                {StartOrder::ShopManager, ShopManager::instance.get()},
                {StartOrder::AppearanceManager, AppearanceManager::instance.get()},
                {StartOrder::BattleManager, BattleManager::instance.get()},
                {StartOrder::OfflinePanel, offline}};
    }
};

// Used for readable failures, as comparing the pointers alone would print only addresses.
std::vector<std::string> NamesOf(const std::vector<const Behaviour*>& behaviours) {
    std::vector<std::string> names;
    for (const Behaviour* behaviour : behaviours) {
        names.push_back(behaviour ? behaviour->gameObject().name : "(missing)");
    }
    return names;
}

TEST_F(StartOrderTest, TheGameScenesStartStepsRunInTheOrderOfTheTable) {
    const std::vector<const Behaviour*> started = RecordFirstFrame();
    const std::vector<Step> named = NamedSteps();

    std::vector<int> tableOrders;
    // The number shared by the screens is left out, because many behaviours carry it and none of
    // them stands for the step alone.
    std::ranges::remove_copy(StartOrder::steps, std::back_inserter(tableOrders),
                             StartOrder::Screens);
    std::vector<int> namedOrders;
    std::vector<const Behaviour*> expected;
    for (const Step& step : named) {
        namedOrders.push_back(step.order);
        expected.push_back(step.behaviour);
        // Ends the test before a missing behaviour is asked for its number.
        ASSERT_NE(step.behaviour, nullptr) << "the step numbered " << step.order << " is missing";
        EXPECT_EQ(step.behaviour->startOrder(), step.order) << step.behaviour->gameObject().name;
    }
    ASSERT_EQ(namedOrders, tableOrders) << "every numbered step of the table is checked here";

    std::vector<const Behaviour*> ranSteps;
    for (const Behaviour* behaviour : started) {
        EXPECT_NE(std::ranges::find(StartOrder::steps, behaviour->startOrder()),
                  StartOrder::steps.end())
            << behaviour->gameObject().name << " starts at " << behaviour->startOrder()
            << ", a number the table does not have";
        if (behaviour->startOrder() != StartOrder::Screens) {
            ranSteps.push_back(behaviour);
        }
    }
    // Names are compared first for a clear message, then the pointers, because two objects could
    // have the same name.
    EXPECT_EQ(NamesOf(ranSteps), NamesOf(expected));
    EXPECT_TRUE(ranSteps == expected) << "each step is carried by its own manager, and only by it";

    // The screens start between the managers and the offline panel.
    const auto screens = std::ranges::count_if(started, [](const Behaviour* behaviour) {
        return behaviour->startOrder() == StartOrder::Screens;
    });
    EXPECT_GT(screens, 0);
    // What a Start creates (the adventure screen's stage slots) starts after the built scene.
    const auto built = std::ranges::find(started, named.back().behaviour);
    // Without the offline panel in the record, std::next would step past the end.
    ASSERT_NE(built, started.end());
    // The range runs up to and including the offline panel. Equal neighbours are allowed, so the
    // screens may start in any order among themselves.
    EXPECT_TRUE(
        std::ranges::is_sorted(started.begin(), std::next(built), {}, &Behaviour::startOrder));
}

}  // namespace
