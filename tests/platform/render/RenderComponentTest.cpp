/*
 * Checks what components answer without drawing anything: an Animator's triggers and parameters, a
 * CircleCollider2D's hit test and a Camera's conversion between world units and window pixels. The
 * collider and camera tests place the object in a small Scene first, then compare the component's
 * answers with positions worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/CircleCollider2D.h"

namespace platform {
namespace {

TEST(AnimatorTest, TriggerStaysSetUntilConsumedOrReset) {
    Scene scene{"anim"};
    Animator& animator = scene.CreateObject("DamageShow").AddComponent<Animator>();
    std::vector<std::string> heard;
    Subscription listening =
        animator.onTrigger.Subscribe([&](const std::string& name) { heard.push_back(name); });

    animator.SetTrigger("DamageShow");
    EXPECT_TRUE(animator.IsTriggerSet("DamageShow"));
    EXPECT_FALSE(animator.IsTriggerSet("Chapter"));
    EXPECT_TRUE(animator.ConsumeTrigger("DamageShow"));
    // The first consume cleared the trigger, so a second one finds nothing.
    EXPECT_FALSE(animator.ConsumeTrigger("DamageShow"));

    animator.SetTrigger("start");
    animator.ResetTrigger("start");
    EXPECT_FALSE(animator.ConsumeTrigger("start"));
    // Listeners hear SetTrigger itself: "start" is listed though it was reset before use, and
    // consuming adds no entry.
    EXPECT_EQ(heard, (std::vector<std::string>{"DamageShow", "start"}));

    animator.SetBool("run", true);
    animator.SetInteger("stance", 3);
    animator.SetFloat("speed", 0.5f);
    EXPECT_TRUE(animator.GetBool("run"));
    EXPECT_EQ(animator.GetInteger("stance"), 3);
    EXPECT_EQ(animator.GetFloat("speed"), 0.5f);
    EXPECT_FALSE(animator.GetBool("unknown"));
}

TEST(CircleColliderTest, OverlapFollowsPositionOffsetScaleAndEnable) {
    Scene scene{"collide"};
    GameObject& unit = scene.CreateObject("Enemy");
    unit.transform.localPosition = {2, 1, 0};
    unit.transform.localScale = {-2, 1, 1};
    CircleCollider2D& collider = unit.AddComponent<CircleCollider2D>();
    collider.offset = {0.5f, 0};  // mirrored with the unit

    // x is 2 + 0.5 * -2 = 1. The radius stays positive under the negative scale, so (1, 2) lies 1
    // away, on the edge, and (2.5, 1) lies 1.5 away, outside.
    EXPECT_EQ(collider.worldCenter(), (Vector2{1, 1}));
    EXPECT_EQ(collider.worldRadius(), 1);
    EXPECT_TRUE(collider.OverlapPoint({1, 2}));  // the edge counts
    EXPECT_FALSE(collider.OverlapPoint({2.5f, 1}));
    collider.SetEnabled(false);
    EXPECT_FALSE(collider.OverlapPoint({1, 1}));
}

TEST(CameraTest, ScreenAndWorldPointsRoundTripThroughTheLetterbox) {
    Scene scene{"camera"};
    GameObject& object = scene.CreateObject("Main Camera");
    object.tag = "MainCamera";
    object.transform.localPosition = {0, 0, -10};
    Camera& camera = object.AddComponent<Camera>();
    ASSERT_EQ(Camera::main(scene), &camera);

    // 1000x1000: the 16:9 view is 562.5 px high, so 10.8 units make 52.08 px each.
    const Vector2 top = camera.WorldToScreenPoint({0, 5.4f, 0}, 1000, 1000);
    // 5.4 is half of 10.8, so the point lies on the view's top edge: (1000 - 562.5) / 2 = 218.75
    // below the window's top.
    EXPECT_NEAR(top.x, 500, 1e-3);
    EXPECT_NEAR(top.y, 218.75, 1e-3);
    const Vector3 back = camera.ScreenToWorldPoint({750, 300}, 1000, 1000);
    const Vector2 again = camera.WorldToScreenPoint(back, 1000, 1000);
    EXPECT_NEAR(again.x, 750, 1e-3);
    EXPECT_NEAR(again.y, 300, 1e-3);

    // main passes over a disabled camera even if it has the tag.
    camera.SetEnabled(false);
    EXPECT_EQ(Camera::main(scene), nullptr);
}

}  // namespace
}  // namespace platform
