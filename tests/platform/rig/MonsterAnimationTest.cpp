/*
 * Plays the motions of a two-part figure in a headless scene and checks both the playback state
 * and the positions, rotations and colours left on the parts. Play selects a motion by name, and
 * the runner then advances time by frames, game seconds or real seconds. Time::timeScale is shared
 * by the whole program, so a test that stops the clock sets it back to 1 before it ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rig/MonsterAnimation.h"
#include "support/SceneTest.h"

namespace platform {
namespace {

class MonsterAnimationTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        LoadScene([&](Scene& built) {
            GameObject& enemy = built.CreateObject("Slime");
            monster = &enemy.AddComponent<MonsterAnimation>();
            MonsterLook look;
            look.name = "Slime";
            // Both parts share this sprite. Its painter fails the test when called, which proves
            // that animation works without pixels.
            auto sprite = std::make_shared<Sprite>("slime", Vector2{80, 60}, []() -> PixelImage {
                ADD_FAILURE() << "a headless test painted a sprite";
                return {};
            });
            // Later checks depend on the Eye's values: 2 is its sorting order, {0, 0.4f} its
            // resting position, and 15 lets it sway. The Body's last value is 0, so it must not
            // turn.
            look.parts = {{"Body", sprite, {0, 0.3f}, 1, {}, 0},
                          {"Eye", sprite, {0.1f, 0.1f}, 2, {0, 0.4f}, 15}};
            look.motions = MonsterLook::DefaultMotions();
            monster->Build(std::make_shared<const MonsterLook>(std::move(look)));
        });
        runner.RunFrames(1);
    }

    // Not owned here; the component belongs to the Slime object in the loaded scene.
    MonsterAnimation* monster = nullptr;
};

TEST_F(MonsterAnimationTest, AskingForThePlayingAnimationDoesNotRestartIt) {
    monster->Play("Walk", true);
    runner.RunGameSeconds(0.25);
    const float reached = monster->normalizedTime();
    // Playback has to be well past zero, or a restart by the next Play would look the same as no
    // restart.
    EXPECT_GT(reached, 0.3f);
    monster->Play("Walk", true);
    EXPECT_FLOAT_EQ(monster->normalizedTime(), reached);

    // Passing through another name restarts it, as an attack after an attack needs.
    monster->Play("Attack", false);
    runner.RunGameSeconds(0.25);
    // No frame runs between these two calls. Changing the current name is enough to make the next
    // Attack start from 0.
    monster->Play("Idle", false);
    monster->Play("Attack", false);
    EXPECT_EQ(monster->current(), "Attack");
    EXPECT_FLOAT_EQ(monster->normalizedTime(), 0);
}

TEST_F(MonsterAnimationTest, LoopingWrapsAndOneShotHoldsItsLastFrame) {
    monster->Play("Walk", true);
    // Five seconds is meant to cover several rounds. A looping motion stays below 1, whereas a
    // one-shot reaches exactly 1 and holds it.
    runner.RunGameSeconds(5);
    EXPECT_TRUE(monster->isPlaying());
    EXPECT_LT(monster->normalizedTime(), 1);

    monster->Play("Dead", false);
    // Dead is still running after 0.5 seconds and must be over after 1.5, so changing its length
    // beyond those bounds breaks this test.
    runner.RunGameSeconds(0.5);
    EXPECT_TRUE(monster->isPlaying());
    runner.RunGameSeconds(1);
    EXPECT_TRUE(monster->finished());
    EXPECT_FLOAT_EQ(monster->normalizedTime(), 1);
    GameObject& body = *monster->gameObject().Find("Body");
    const float fallen = body.transform.localRotation;
    const float alpha = monster->Part("Eye")->GetComponentInChildren<SpriteRenderer>()->color.a;
    EXPECT_LT(fallen, -45);
    EXPECT_LT(alpha, 0.5f);
    runner.RunGameSeconds(2);
    // Compared exactly, since a finished one-shot must go on giving the same pose rather than
    // drift.
    EXPECT_EQ(body.transform.localRotation, fallen) << "the dead stay down";
    EXPECT_EQ(monster->Part("Eye")->GetComponentInChildren<SpriteRenderer>()->color.a, alpha);
}

TEST_F(MonsterAnimationTest, AfterAFadeThePartsShowTheirOwnColoursAndOnlySwayingPartsTurn) {
    auto alphaOf = [&](const char* part) {
        return monster->Part(part)->GetComponentInChildren<SpriteRenderer>()->color.a;
    };
    auto& shadow =
        monster->gameObject().scene().CreateObject("Shadow").AddComponent<SpriteRenderer>();
    // The shadow has an alpha of its own, and the fade multiplies it: with the Eye at 0.4 the
    // shadow is expected at 0.5 * 0.4 = 0.2.
    shadow.color = {0, 0, 0, 0.5f};
    monster->FadeAlong(shadow);
    monster->Play("Dead", false);
    runner.RunGameSeconds(0.5);
    // Stops here if no fade has begun, as the shadow check would then pass with nothing happening.
    ASSERT_LT(alphaOf("Eye"), 1);
    EXPECT_FLOAT_EQ(shadow.color.a, 0.5f * alphaOf("Eye")) << "the shadow fades as the figure";

    monster->Play("Walk", true);
    runner.RunGameSeconds(0.1);
    // Changing to another motion gives the full colours back within 0.1 seconds; they do not fade
    // in slowly. The shadow returns to its own 0.5, not to 1.
    EXPECT_EQ(alphaOf("Eye"), 1);
    EXPECT_EQ(alphaOf("Body"), 1);
    EXPECT_EQ(shadow.color.a, 0.5f);
    EXPECT_NE(monster->Part("Eye")->transform.localRotation, 0);
    EXPECT_EQ(monster->Part("Body")->transform.localRotation, 0);
}

TEST_F(MonsterAnimationTest, OnRealTimeItPlaysWhileTheGameClockStandsStill) {
    monster->unscaledTime = true;
    monster->Play("Dead", false);
    // Game time adds nothing from here on, so only the real clock can bring the motion to its end.
    Time::timeScale = 0;
    runner.RunRealSeconds(2);
    Time::timeScale = 1;
    EXPECT_TRUE(monster->finished());
}

TEST_F(MonsterAnimationTest, AttackLungesAndComesBackFrozenAtTimeScaleZero) {
    GameObject& body = *monster->gameObject().Find("Body");
    monster->Play("Attack", false);
    runner.RunGameSeconds(0.25);
    const Vector3 lunged = body.transform.localPosition;
    EXPECT_GT(lunged.x, 0.2f);

    Time::timeScale = 0;
    // Frames still run at time scale zero, but each one adds no game time, so the lunge must not
    // move at all.
    runner.RunFrames(20);
    EXPECT_EQ(body.transform.localPosition, lunged);
    Time::timeScale = 1;

    runner.RunGameSeconds(1);
    EXPECT_NEAR(body.transform.localPosition.x, 0, 1e-5f);
    EXPECT_NEAR(body.transform.localScale.y, 1, 1e-5f);
}

TEST_F(MonsterAnimationTest, PartsSitInASortingGroupAndRebuildReplacesThem) {
    EXPECT_NE(monster->gameObject().GetComponent<SortingGroup>(), nullptr);
    auto renderers = monster->gameObject().GetComponentsInChildren<SpriteRenderer>();
    // Guards the index below, which would run past the end if a renderer were missing.
    ASSERT_EQ(renderers.size(), 2u);
    EXPECT_EQ(renderers[1]->sortingOrder, 2);
    EXPECT_EQ(monster->Part("Eye")->transform.localPosition, (Vector3{0, 0.4f, 0}));

    monster->Play("Unknown", true);  // no motion: stays at rest rather than failing
    runner.RunFrames(3);
    EXPECT_EQ(monster->gameObject().Find("Body")->transform.localPosition, (Vector3{}));

    MonsterLook bat;
    // A part without a sprite still gets a renderer, so the count after the rebuild is 1 and not
    // 0.
    bat.parts = {{"Wing", nullptr, {}, 0, {}, 30}};
    monster->Build(std::make_shared<const MonsterLook>(std::move(bat)));
    runner.RunFrames(1);
    EXPECT_EQ(monster->gameObject().GetComponentsInChildren<SpriteRenderer>().size(), 1u);
    // Asking for a part that the current look does not have gives null.
    EXPECT_EQ(monster->Part("Eye"), nullptr);
}

}  // namespace
}  // namespace platform
