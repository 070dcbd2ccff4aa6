/*
 * Registers scenes whose only object writes its life-cycle calls to a shared journal, then
 * compares the journal after loading, reloading, background loading and quitting. The order of
 * entries is the point of the checks: an old scene is destroyed before the new one wakes, and on
 * quitting all quit calls come before any destroy call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

// A power of two, so adding up steps causes no rounding drift.
constexpr double kStep = 1.0 / 64;

class Counter : public Behaviour {
public:
    explicit Counter(std::vector<std::string>& journal) : journal_(journal) {}

protected:
    void Awake() override { journal_.push_back(gameObject().scene().name() + ".Awake"); }
    void OnApplicationQuit() override { journal_.push_back(gameObject().scene().name() + ".Quit"); }
    void OnDestroy() override { journal_.push_back(gameObject().scene().name() + ".Destroy"); }

private:
    // Held by reference, so the vector must outlive the scene: the last entry is written during
    // destruction.
    std::vector<std::string>& journal_;
};

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        for (int index : {0, 1}) {
            SceneManager::Register(index, "scene" + std::to_string(index), [this](Scene& scene) {
                scene.CreateObject("manager").AddComponent<Counter>(journal);
            });
        }
    }
    // Runs while the journal member still exists, so a Counter destroyed by the reset can still
    // write to it. The registered builders capture the fixture too and must not be run after it is
    // gone.
    void TearDown() override { SceneManager::Reset(); }
    std::vector<std::string> journal;
};

TEST_F(SceneManagerTest, ASceneIsTornDownAndBuiltAgain) {
    SceneManager::LoadScene(1);
    SceneManager::Tick(kStep);
    SceneManager::LoadScene(1);
    SceneManager::Tick(kStep);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"scene1.Awake", "scene1.Destroy", "scene1.Awake"}));
    EXPECT_NE(SceneManager::ActiveScene()->Find("manager"), nullptr);
}

TEST_F(SceneManagerTest, BackgroundLoadHoldsActivationUntilAllowed) {
    SceneManager::LoadScene(0);
    auto loading = SceneManager::LoadSceneAsync(1);
    loading->allowSceneActivation = false;
    float last = 0;
    // With activation held back, progress may never fall and stops at 0.9 however many frames
    // pass. Meanwhile scene0 stays active and nothing in scene1 wakes.
    for (int frame = 0; frame < 20; ++frame) {
        SceneManager::Tick(kStep);
        EXPECT_GE(loading->progress, last);
        last = loading->progress;
    }
    EXPECT_FLOAT_EQ(loading->progress, 0.9f);
    EXPECT_FALSE(loading->isDone);
    EXPECT_EQ(SceneManager::ActiveScene()->name(), "scene0");
    EXPECT_EQ(journal, (std::vector<std::string>{"scene0.Awake"}));

    loading->allowSceneActivation = true;
    // A single tick after permission is enough to finish the switch.
    SceneManager::Tick(kStep);
    EXPECT_TRUE(loading->isDone);
    EXPECT_EQ(SceneManager::ActiveScene()->name(), "scene1");
    EXPECT_EQ(journal,
              (std::vector<std::string>{"scene0.Awake", "scene0.Destroy", "scene1.Awake"}));
}

TEST_F(SceneManagerTest, QuitReachesEveryBehaviourBeforeTeardown) {
    SceneManager::Register(2, "busy", [this](Scene& scene) {
        // Three behaviours are needed to show the order; with one, quitting and destroying object
        // by object would give the same journal.
        for (int i = 0; i < 3; ++i) {
            scene.CreateObject("m").AddComponent<Counter>(journal);
        }
    });
    SceneManager::LoadScene(2);
    // Drops the Awake entries of the load, so that only what Quit causes is compared.
    journal.clear();
    SceneManager::Quit();
    EXPECT_EQ(journal, (std::vector<std::string>{"busy.Quit", "busy.Quit", "busy.Quit",
                                                 "busy.Destroy", "busy.Destroy", "busy.Destroy"}));
    EXPECT_EQ(SceneManager::ActiveScene(), nullptr);
}

}  // namespace
}  // namespace platform
