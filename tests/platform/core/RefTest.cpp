/*
 * Checks that a Ref turns empty when its object's life ends and stays so, whether the object ends
 * through its scene or is freed directly. One test makes many new objects after a destroy to tempt
 * an old handle into seeing a newcomer; the other makes and frees objects on two threads at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {

struct Plain : Object {};

// An ended life's place is taken by the next object made; its old handles must not see it.
TEST(RefTest, AHandleToADestroyedObjectStaysEmptyWhenANewOneTakesItsPlace) {
    Scene scene("refs");
    GameObject& first = scene.CreateObject("first");
    const Ref<GameObject> old = first;
    Destroy(first);
    // The old handle is read only after a tick, by which time the destroy has taken effect.
    scene.Tick(1.0 / 64);
    ASSERT_FALSE(old);

    std::vector<Ref<GameObject>> later;
    // A hundred new objects make it likely that one lands where the destroyed one was.
    for (int i = 0; i < 100; ++i) {
        later.emplace_back(scene.CreateObject("later"));
    }
    EXPECT_FALSE(old);
    EXPECT_EQ(old.get(), nullptr);
    for (const auto& ref : later) {
        EXPECT_TRUE(ref);
    }

    auto plain = std::make_unique<Plain>();
    const Ref<Plain> copied = Ref<Plain>(plain.get());
    plain.reset();
    EXPECT_FALSE(copied) << "an object freed outside a scene ends its life too";
}

TEST(RefTest, ObjectsLiveAndEndOnSeveralThreadsAtOnce) {
    auto churn = [] {
        for (int i = 0; i < 20000; ++i) {
            auto object = std::make_unique<Plain>();
            const Ref<Plain> ref = object.get();
            if (!ref) {
                return false;
            }
            // The handle outlives its object here and must notice the end at once, while the other
            // thread is doing the same.
            object.reset();
            if (ref) {
                return false;
            }
        }
        return true;
    };
    bool otherFine = false;
    std::thread other([&] { otherFine = churn(); });
    const bool mainFine = churn();
    // otherFine is a plain bool written by the other thread; the join makes reading it afterwards
    // well defined.
    other.join();
    EXPECT_TRUE(mainFine);
    EXPECT_TRUE(otherFine);
}

}  // namespace
}  // namespace platform
