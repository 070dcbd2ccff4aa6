/*
 * Checks how a CharacterRig turns equipment into visible layers and how its pose moves through
 * swings, shots, runs and falls. Tests assign sprites to the rig's fields and then call
 * Initialize, which carries them over to the layers, so each change of equipment is followed by
 * another Initialize. Motion tests start an action, let the runner advance time and compare the
 * pose with the one RigMotion gives for the weapon. Sprites are told apart by name and are never
 * painted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/RigMotion.h"
#include "platform/ui/Screen.h"
#include "support/SceneTest.h"

namespace platform {
namespace {

// Never painted: these tests look at layers, not pixels.
SpritePtr Unpainted(std::string name) {
    return std::make_shared<Sprite>(std::move(name), Vector2{40, 40}, []() -> PixelImage {
        ADD_FAILURE() << "a headless test painted a sprite";
        // ADD_FAILURE records the failure without leaving the lambda, so an image must still be
        // returned.
        return {};
    });
}

class RigCharacterTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        LoadScene([&](Scene& built) {
            GameObject& camera = built.CreateObject("Main Camera");
            camera.tag = "MainCamera";
            camera.AddComponent<Camera>();
            hero = &built.CreateObject("Hero");
            // The hero stands away from the world origin, so the mirror test has to measure from
            // the hero's own place.
            hero->transform.localPosition = {-6.5f, 0.8f, 0};
            rig = &hero->AddComponent<CharacterRig>();
        });
        runner.RunFrames(1);
    }

    // SetUp leaves the rig bare, and tests call this first. It supplies sprites for melee, paired,
    // shield and bow layers at once, so a layer that stays hidden is hidden by the weapon rule and
    // not for lack of a sprite.
    void Dress() {
        rig->head = Unpainted("head");
        rig->helmet = Unpainted("helmet");
        rig->hair = Unpainted("hair");
        rig->beard = Unpainted("beard");
        rig->primaryMeleeWeapon = Unpainted("sword");
        rig->secondaryMeleeWeapon = Unpainted("dagger");
        rig->shield = Unpainted("shield");
        rig->bow = {Unpainted("arrow"), Unpainted("bow"), Unpainted("string")};
        for (int i = 0; i < CharacterRig::kArmorCount; ++i) {
            rig->armor[static_cast<std::size_t>(i)] = Unpainted("armor" + std::to_string(i));
        }
        // Only expression 0 gets eyes. The fall test relies on the others having none.
        rig->expressions[0].eyes = Unpainted("eyes");
        rig->expressions[0].eyeColor = {0, 0.5f, 1, 1};
        rig->Initialize();
    }

    // Looks at the whole chain of parents, so a layer under an inactive object counts as hidden.
    // The name must belong to an existing layer, because the result is used without a null check.
    bool Shown(std::string_view layer) { return rig->Layer(layer)->activeInHierarchy(); }

    GameObject* hero = nullptr;
    CharacterRig* rig = nullptr;
};

TEST_F(RigCharacterTest, HelmetAndFullHairDecideWhichHeadLayersShow) {
    Dress();
    struct Case {
        bool helmet;
        bool showHelmet;
        bool fullHair;
        bool helmetShown;
        bool hairShown;
    };
    const Case cases[] = {
        {true, true, false, true, false},   // a helmet covers the hair
        {true, true, true, true, true},     // unless the hair is full
        {true, false, false, false, true},  // a hidden helmet covers nothing
        {false, true, false, false, true},  // no helmet to show
    };
    // Kept aside because the last row sets the rig's own pointer to null, while the other rows
    // need the sprite.
    const SpritePtr helmet = rig->helmet;
    for (const Case& c : cases) {
        rig->helmet = c.helmet ? helmet : nullptr;
        rig->showHelmet = c.showHelmet;
        rig->fullHair = c.fullHair;
        rig->Initialize();
        SCOPED_TRACE(testing::Message() << "helmet " << c.helmet << " show " << c.showHelmet
                                        << " full " << c.fullHair);
        EXPECT_EQ(Shown("Helmet"), c.helmetShown);
        EXPECT_EQ(Shown("Hair"), c.hairShown);
        // The beard stays visible in every row; neither the helmet nor the hair setting affects
        // it.
        EXPECT_TRUE(Shown("Beard"));
    }
}

TEST_F(RigCharacterTest, WeaponKindDecidesTheWeaponLayersAndStaffKeepsTheShieldSprite) {
    Dress();
    struct Case {
        WeaponType weapon;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {WeaponType::Melee1H, {"MeleeWeapon", "Shield"}},
        {WeaponType::Melee2H, {"MeleeWeapon"}},
        {WeaponType::MeleePaired, {"MeleeWeapon", "SecondaryMeleeWeapon"}},
        {WeaponType::Bow, {"Bow", "BowString", "Arrow"}},
        {WeaponType::Firearm1H, {"MeleeWeapon", "Shield"}},
    };
    const std::vector<std::string> weaponLayers = {
        "MeleeWeapon", "SecondaryMeleeWeapon", "Shield", "Bow", "BowString", "Arrow"};
    for (const Case& c : cases) {
        rig->weaponType = c.weapon;
        rig->Initialize();
        // Goes through all six layers, so those not listed are checked to be hidden. For Bow that
        // means three shown and three hidden, the shield among them.
        for (const std::string& layer : weaponLayers) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), layer) != c.shown.end();
            EXPECT_EQ(Shown(layer), expected)
                << layer << " with weapon kind " << static_cast<int>(c.weapon);
        }
    }
    // Several kinds above hid the shield layer, yet the sprite in the field must survive so that a
    // later one-handed weapon can show it again.
    EXPECT_NE(rig->shield, nullptr) << "clearing the shield is the caller's choice";

    // The loop ended on Firearm1H, which does show a shield, so the layer is now hidden by the
    // missing sprite alone. The renderer must drop its old sprite as well.
    rig->shield = nullptr;
    rig->Initialize();
    EXPECT_FALSE(Shown("Shield"));
    EXPECT_EQ(rig->Layer("Shield")->GetComponent<SpriteRenderer>()->sprite, nullptr);
}

TEST_F(RigCharacterTest, ColoursStayOnTheirRenderersAndEyesTakeTheExpressionColour) {
    Dress();
    // These colours are set on the renderers directly, and Initialize must leave them alone. The
    // eyes differ: their colour comes from the current expression.
    rig->hairRenderer().color = {1, 0.3f, 0, 1};
    rig->beardRenderer().color = {0.2f, 0.2f, 0.2f, 1};
    rig->Initialize();
    EXPECT_EQ(rig->hairRenderer().color, (Color{1, 0.3f, 0, 1}));
    EXPECT_EQ(rig->beardRenderer().color, (Color{0.2f, 0.2f, 0.2f, 1}));
    EXPECT_EQ(rig->eyesRenderer().color, (Color{0, 0.5f, 1, 1}));
    EXPECT_EQ(rig->hairRenderer().sprite, rig->hair);
    EXPECT_EQ(rig->eyesRenderer().sprite, rig->expressions[0].eyes);

    // The fallen face keeps the everyday eyes when it has none of its own.
    rig->expressions[2].mouth = Unpainted("grimace");
    // Expression 2 has a mouth and an eye colour but no eye sprite. The sprite falls back to
    // expression 0 while the colour does not, so the everyday eyes turn red.
    rig->expressions[2].eyeColor = Color::Red();
    rig->FallForward();
    EXPECT_EQ(rig->expression(), 2);
    EXPECT_EQ(rig->mouthRenderer().sprite->name(), "grimace");
    EXPECT_EQ(rig->eyesRenderer().sprite->name(), "eyes");
    EXPECT_EQ(rig->eyesRenderer().color, Color::Red());
    rig->ResetAnimation();
    EXPECT_EQ(rig->expression(), 0);
    EXPECT_EQ(rig->eyesRenderer().color, (Color{0, 0.5f, 1, 1}));
}

TEST_F(RigCharacterTest, LayersDrawBackToFrontInsideOneGroup) {
    Dress();
    runner.RunFrames(1);
    Screen::width = 1920;
    Screen::height = 1080;
    std::vector<std::string> order;
    for (const DrawCommand& command : BuildDrawList(scene(), 1920, 1080)) {
        if (command.sprite) {
            order.push_back(command.sprite->name());
        }
    }
    // Drawn from back to front. Hair is absent because the helmet covers it, and the dagger and
    // bow parts because the rig starts with a one-handed melee weapon. The numbers are armour
    // entries, not depths, which is why they are out of order.
    const std::vector<std::string> expected = {
        "armor2", "armor3", "armor4", "armor0", "armor7", "armor9", "armor11", "armor8", "head",
        "eyes",   "beard",  "helmet", "sword",  "armor5", "armor6", "armor10", "armor1", "shield"};
    EXPECT_EQ(order, expected);
}

TEST_F(RigCharacterTest, ArmourEntriesLandOnTheirJoints) {
    Dress();
    // The position in this array is the armour entry, the text its joint. Two entries may share a
    // joint: 0 and 2 both hang from ArmBack.
    const char* expectedBone[CharacterRig::kArmorCount] = {
        "ArmBack",      "ArmFront", "ArmBack", "ForearmBack", "HandBack",  "ArmFront",
        "ForearmFront", "LegBack",  "Body",    "LegFront",    "HandFront", "Chest"};
    for (int i = 0; i < CharacterRig::kArmorCount; ++i) {
        GameObject* layer = rig->Layer("Armor" + std::to_string(i));
        // Ends the test on a missing layer, since the next lines use the pointer.
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->parent()->name, expectedBone[i]) << "armour entry " << i;
        EXPECT_EQ(layer->GetComponent<SpriteRenderer>()->sprite->name(),
                  "armor" + std::to_string(i));
    }
}

TEST_F(RigCharacterTest, SwingsReturnToTheReadyPoseAndFreezeWithTime) {
    Dress();
    const RigPose ready = RigMotion::Ready(WeaponType::Melee1H);
    EXPECT_EQ(rig->pose(), ready);
    // Both swings run on the same rig, so the jab also shows that the slash left nothing behind.
    for (bool jab : {false, true}) {
        jab ? rig->Jab() : rig->Slash();
        // Ten frames must end before the swing does, or isAttacking would already be false.
        runner.RunFrames(10);
        EXPECT_TRUE(rig->isAttacking());
        EXPECT_NE(rig->pose().armFront, ready.armFront);

        Time::timeScale = 0;
        const RigPose frozen = rig->pose();
        runner.RunFrames(30);
        EXPECT_EQ(rig->pose(), frozen) << "a paused battle holds its swing";
        Time::timeScale = 1;

        // A full swing length is added to the part already played, so the swing is over whatever
        // the frame step rounds to.
        runner.RunGameSeconds(RigMotion::kSwingSeconds);
        EXPECT_FALSE(rig->isAttacking());
        EXPECT_EQ(rig->pose(), ready);
    }
}

TEST_F(RigCharacterTest, BowShotTriggerDrawsReleasesTheArrowAndRecovers) {
    Dress();
    rig->weaponType = WeaponType::Bow;
    rig->Initialize();
    // Starts the shot through the animator's trigger rather than a method of the rig. The rig must
    // clear the trigger when it takes it, or the shot would be asked for again.
    rig->animator().SetTrigger(CharacterRig::kBowShotTrigger);
    runner.RunFrames(8);
    EXPECT_TRUE(rig->isAttacking());
    EXPECT_TRUE(Shown("Arrow")) << "nocked while drawing";
    EXPECT_FALSE(rig->animator().IsTriggerSet(CharacterRig::kBowShotTrigger));
    // This time comes on top of the eight frames, so the arrow has been released, but the shot as
    // a whole is not yet checked for its end.
    runner.RunGameSeconds(RigMotion::kBowReleaseSeconds);
    EXPECT_FALSE(Shown("Arrow")) << "gone once loosed";
    // Once the shot is over the arrow layer shows again, ready for the next one.
    runner.RunGameSeconds(RigMotion::kBowShotSeconds);
    EXPECT_FALSE(rig->isAttacking());
    EXPECT_TRUE(Shown("Arrow"));
    EXPECT_EQ(rig->pose(), RigMotion::Ready(WeaponType::Bow));
}

TEST_F(RigCharacterTest, StancesRunFallAndReset) {
    Dress();
    rig->SetRunning();
    runner.RunGameSeconds(RigMotion::kStrideSeconds / 4);
    // The sign is ignored because either leg may be the one in front.
    EXPECT_GT(std::abs(rig->pose().legFront), 10) << "legs swing while running";
    EXPECT_GT(rig->pose().bodyOffset.y, -0.001f);

    for (bool backward : {true, false}) {
        // A swing is already under way when the fall begins, and the fall must cancel it at once,
        // before another frame runs.
        rig->Slash();
        backward ? rig->FallBackward() : rig->FallForward();
        EXPECT_FALSE(rig->isAttacking()) << "the fallen do not swing";
        // The extra quarter second leaves room for frame steps that do not add up to the exact
        // fall time.
        runner.RunGameSeconds(RigMotion::kFallSeconds + 0.25);
        // The sign gives the direction: 90 degrees is on the back, -90 on the face.
        EXPECT_FLOAT_EQ(rig->pose().bodyRotation, backward ? 90 : -90);
        EXPECT_LT(rig->pose().bodyOffset.y, -0.2f) << "dropped to the ground";
        rig->ResetAnimation();
        // No frame runs after the reset, so stance and pose must be back immediately.
        EXPECT_EQ(rig->stance(), RigStance::Ready);
        EXPECT_EQ(rig->pose(), RigMotion::Ready(WeaponType::Melee1H));
    }
}

TEST_F(RigCharacterTest, OnRealTimeAFallEndsWhileTheGameClockStandsStill) {
    Dress();
    rig->unscaledTime = true;
    rig->FallBackward();
    // With the game clock stopped, the fall can reach 90 degrees only by counting real time.
    Time::timeScale = 0;
    runner.RunRealSeconds(RigMotion::kFallSeconds + 0.25);
    Time::timeScale = 1;
    EXPECT_FLOAT_EQ(rig->pose().bodyRotation, 90);
}

TEST_F(RigCharacterTest, MirroredRigSwingsAsTheMirrorImage) {
    Dress();
    GameObject& other = scene().CreateObject("Mirrored");
    // Both figures stand on the same spot, so one origin serves for measuring both.
    other.transform.localPosition = hero->transform.localPosition;
    other.transform.localScale = {-1, 1, 1};
    CharacterRig& mirrored = other.AddComponent<CharacterRig>();
    mirrored.primaryMeleeWeapon = rig->primaryMeleeWeapon;
    mirrored.Initialize();
    // Both swings start with no frame between them, so they are at the same point of the motion
    // when compared.
    rig->Slash();
    mirrored.Slash();
    runner.RunFrames(12);

    const Vector3 origin = hero->transform.position();
    const Transform& right = rig->Layer("MeleeWeapon")->transform;
    const Transform& left = mirrored.Layer("MeleeWeapon")->transform;
    // A sword 0.7 to the right of the hero must be 0.7 to the left on the mirrored rig, at the
    // same height, and a turn of 30 degrees becomes -30.
    EXPECT_NEAR(left.position().x - origin.x, -(right.position().x - origin.x), 1e-4f);
    EXPECT_NEAR(left.position().y, right.position().y, 1e-4f);
    EXPECT_NEAR(left.rotation(), -right.rotation(), 1e-3f);
}

}  // namespace
}  // namespace platform
