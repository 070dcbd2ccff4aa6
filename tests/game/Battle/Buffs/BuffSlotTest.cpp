/*
 * Checks that a buff slot still runs its buff out after the unit carrying it has been destroyed.
 * The fixture sets up the prefabs, the pools and one slot in a loaded scene, and the test hands
 * the slot a buff, destroys the owner and steps frames until the time is spent.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Battle/Buffs/BuffSlot.h"
#include "Battle/Enemy.h"
#include "DataBase/Buff.h"
#include "Scenes/BattlePrefabs.h"
#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"
#include "support/SceneTest.h"

namespace {

constexpr int kSecond = 64;  // frames at the runner's fixed step

class BuffSlotTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        BattlePrefabs::Register();
        LoadScene([this](platform::Scene& scene) {
            BattlePrefabs::BuildPools(scene);
            slot_ = &scene.CreateObject("BuffSlot").AddComponent<BuffSlot>();
        });
        runner.RunFrames(1);
    }

    BuffSlot* slot_ = nullptr;
};

}  // namespace

TEST_F(BuffSlotTest, ABuffWhoseUnitIsGoneRunsOutWithoutReachingIt) {
    auto& monster =
        *platform::Resources::Instantiate("Prefabs/Enemy/Goblin Variant").GetComponent<Enemy>();
    auto buff = std::make_shared<Buff>();
    buff->buffSave.Time = 2;
    buff->buffSave.Owner = monster;
    slot_->SetBuff(buff);
    ASSERT_EQ(monster.buff_List.size(), 1u);

    platform::Destroy(monster.gameObject());
    runner.RunFrames(1);
    EXPECT_FALSE(buff->buffSave.Owner);

    // With Time at 2, these 3 * 64 = 192 frames run a second past its end.
    runner.RunFrames(3 * kSecond);
    EXPECT_EQ(buff->buffSave.Time, 0);
    EXPECT_EQ(slot_->buff, nullptr);
}
