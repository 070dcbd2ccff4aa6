/*
 * Checks how SceneManager switches scenes: teardown and rebuild, background loading with
 * activation held back, starting within the frame of the switch, and quitting. Scenes are
 * registered as an index, a name and a builder function, and the builders add small behaviours
 * that write their callbacks into the fixture's journal. The tests then ask for loads, step with
 * Tick and compare the journal's order. SceneManager and Time are static, so each test begins by
 * resetting Time and ends by resetting SceneManager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

constexpr double kStep = 1.0 / 64;

class Counter : public Behaviour {
public:
    explicit Counter(std::vector<std::string>& journal) : journal_(journal) {}

protected:
    // Entries are prefixed with the owning scene's name, so "scene0.Destroy" before "scene1.Awake"
    // shows the order across two scenes.
    void Awake() override { journal_.push_back(gameObject().scene().name() + ".Awake"); }
    void OnApplicationQuit() override { journal_.push_back(gameObject().scene().name() + ".Quit"); }
    void OnDestroy() override { journal_.push_back(gameObject().scene().name() + ".Destroy"); }

private:
    std::vector<std::string>& journal_;
};

// Asks for a scene switch from inside a frame, as a button's handler does.
class Switcher : public Behaviour {
public:
    explicit Switcher(int target) : target_(target) {}

protected:
    // Asks again on each update; the scene it leads to holds no Switcher, which ends the requests.
    void Update() override { SceneManager::LoadScene(target_); }

private:
    int target_;
};

class Starter : public Behaviour {
public:
    explicit Starter(std::vector<std::string>& journal) : journal_(journal) {}

protected:
    void Start() override { journal_.push_back(gameObject().scene().name() + ".Start"); }

private:
    std::vector<std::string>& journal_;
};

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        for (int index : {0, 1}) {
            // The builder captures the fixture and hands out a reference to its journal, so
            // neither it nor the behaviours it makes may outlive the test.
            SceneManager::Register(index, "scene" + std::to_string(index), [this](Scene& scene) {
                scene.CreateObject("manager").AddComponent<Counter>(journal);
            });
        }
    }
    // Runs while journal still exists, as the registered builders refer to it.
    void TearDown() override { SceneManager::Reset(); }
    std::vector<std::string> journal;
};

TEST_F(SceneManagerTest, ASceneIsTornDownAndBuiltAgain) {
    SceneManager::LoadScene(1);
    SceneManager::Tick(kStep);
    SceneManager::LoadScene(1);
    SceneManager::Tick(kStep);
    // Loading the active scene again is a real reload: the old one is destroyed before its
    // successor awakes.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"scene1.Awake", "scene1.Destroy", "scene1.Awake"}));
    EXPECT_NE(SceneManager::ActiveScene()->Find("manager"), nullptr);
}

TEST_F(SceneManagerTest, BackgroundLoadHoldsActivationUntilAllowed) {
    SceneManager::LoadScene(0);
    auto loading = SceneManager::LoadSceneAsync(1);
    // Set before the first tick, so the load cannot activate before it is held back.
    loading->allowSceneActivation = false;
    float last = 0;
    for (int frame = 0; frame < 20; ++frame) {
        SceneManager::Tick(kStep);
        EXPECT_GE(loading->progress, last);
        last = loading->progress;
    }
    // While held, progress climbs without falling back and stops at 0.9. The old scene stays
    // active, and nothing of scene1 has awoken.
    EXPECT_FLOAT_EQ(loading->progress, 0.9f);
    EXPECT_FALSE(loading->isDone);
    EXPECT_EQ(SceneManager::ActiveScene()->name(), "scene0");
    EXPECT_EQ(journal, (std::vector<std::string>{"scene0.Awake"}));

    loading->allowSceneActivation = true;
    // One tick after the release is enough to finish: scene0 is destroyed, then scene1 awakes.
    SceneManager::Tick(kStep);
    EXPECT_TRUE(loading->isDone);
    EXPECT_EQ(SceneManager::ActiveScene()->name(), "scene1");
    EXPECT_EQ(journal,
              (std::vector<std::string>{"scene0.Awake", "scene0.Destroy", "scene1.Awake"}));
}

// Between frames a player's press or a script's step may reach the active scene: a scene that
// switched in must already have started by then.
TEST_F(SceneManagerTest, ASceneThatSwitchesInStartsWithinTheSameFrame) {
    SceneManager::Register(2, "next", [this](Scene& scene) {
        scene.CreateObject("starter").AddComponent<Starter>(journal);
    });
    SceneManager::Register(3, "switching", [](Scene& scene) {
        scene.CreateObject("switcher").AddComponent<Switcher>(2);
    });

    SceneManager::LoadScene(3);
    SceneManager::Tick(kStep);
    ASSERT_EQ(SceneManager::ActiveScene()->name(), "switching");
    // The scene holding the Switcher is still active after the first tick; this one must end with
    // "next" both active and started.
    SceneManager::Tick(kStep);
    EXPECT_EQ(SceneManager::ActiveScene()->name(), "next");
    EXPECT_EQ(journal, (std::vector<std::string>{"next.Start"}));

    journal.clear();
    auto loading = SceneManager::LoadSceneAsync(2);
    while (!loading->isDone) {
        SceneManager::Tick(kStep);
        // Holds on both sides of the switch: nothing has started while the load is pending, and on
        // the tick that sets isDone the start is already in the journal.
        EXPECT_EQ(journal.empty(), !loading->isDone);
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"next.Start"}));
}

TEST_F(SceneManagerTest, QuitReachesEveryBehaviourBeforeTeardown) {
    SceneManager::Register(2, "busy", [this](Scene& scene) {
        for (int i = 0; i < 3; ++i) {
            scene.CreateObject("m").AddComponent<Counter>(journal);
        }
    });
    SceneManager::LoadScene(2);
    // Drops the Awake entries of the load, so that just what Quit causes is compared.
    journal.clear();
    SceneManager::Quit();
    // All three quit calls come before the first destroy, so a behaviour can still reach the
    // others while quitting.
    EXPECT_EQ(journal, (std::vector<std::string>{"busy.Quit", "busy.Quit", "busy.Quit",
                                                 "busy.Destroy", "busy.Destroy", "busy.Destroy"}));
    EXPECT_EQ(SceneManager::ActiveScene(), nullptr);
}

}  // namespace
}  // namespace platform
