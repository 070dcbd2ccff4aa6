/*
 * Exercises the text form of a character's look in both directions. The fixture fills a small
 * SpriteCollection with named entries whose sprites fail the test if they are ever painted. The
 * tests then write a rig's look to text, read text onto a fresh rig, or feed in text that has to
 * be refused. Reading treats two kinds of trouble differently: an unknown sprite name comes back
 * in a list of problems while the rest of the look is applied, but malformed text throws
 * LookTextError and leaves the rig as it was.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/LookText.h"
#include "platform/rig/SpriteCollection.h"
#include "support/SceneTest.h"

namespace platform {
namespace {

// The sprite's painter runs only when its pixels are asked for, so a failure raised inside it
// shows that reading or writing a look compares names and pointers without drawing anything. The
// empty image merely satisfies the return type.
SpritePtr Unpainted(std::string name) {
    return std::make_shared<Sprite>(std::move(name), Vector2{32, 32}, []() -> PixelImage {
        ADD_FAILURE() << "reading a look painted a sprite";
        return {};
    });
}

// The fixture's data folder keeps the warning log out of the developer's own.
class RigLookTextTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        LoadScene([](Scene&) {});
        // TearDown switches this back, since the setting lives in Log itself and would otherwise
        // carry over into the tests that follow.
        Log::SetQuiet(true);
        std::vector<SpritePtr> knight;
        // One sprite for each armour slot, named by its index, so that a slot holding "Knight/7"
        // can be told from its neighbours.
        for (int i = 0; i < CharacterRig::kArmorCount; ++i) {
            knight.push_back(Unpainted("Knight/" + std::to_string(i)));
        }
        sprites.Add(SpriteKind::Armor, {"Knight", nullptr, knight});
        // Entries come in two shapes: Armor and Bow leave the single sprite null and fill the
        // list, while the other kinds do the reverse.
        sprites.Add(SpriteKind::Bow, {"Yew", nullptr, {Unpainted("Yew/Arrow"), Unpainted("Yew")}});
        sprites.Add(SpriteKind::MeleeWeapon2H, {"Oak Staff", Unpainted("Oak Staff"), {}});
        sprites.Add(SpriteKind::Helmet, {"Visor", Unpainted("Helmet/Visor"), {}});
        sprites.Add(SpriteKind::Hair, {"Braids", Unpainted("Hair/Braids"), {}});
        sprites.Add(SpriteKind::Eyes, {"Round", Unpainted("Eyes/Round"), {}});
        sprites.Add(SpriteKind::Mouth, {"Grin", Unpainted("Mouth/Grin"), {}});
    }
    void TearDown() override {
        Log::SetQuiet(false);
        SceneTest::TearDown();
    }

    CharacterRig& NewRig(const std::string& name) {
        return scene().CreateObject(name).AddComponent<CharacterRig>();
    }

    SpriteCollection sprites;
};

TEST_F(RigLookTextTest, WrittenLookReadsBackOntoAnotherRig) {
    CharacterRig& source = NewRig("Source");
    // The armour is emptied and two separate slots are filled, so the empty slots between them
    // must survive the round trip too: a look that packed its pieces together would bring 7 and 11
    // back in the wrong places.
    source.armor = {};
    const auto& knight = sprites.Find(SpriteKind::Armor, "Knight")->sprites;
    source.armor[7] = knight[7];
    source.armor[11] = knight[11];
    source.bow = sprites.Find(SpriteKind::Bow, "Yew")->sprites;
    source.primaryMeleeWeapon = sprites.Find(SpriteKind::MeleeWeapon2H, "Oak Staff")->sprite;
    source.helmet = sprites.Find(SpriteKind::Helmet, "Visor")->sprite;
    source.hair = sprites.Find(SpriteKind::Hair, "Braids")->sprite;
    source.expressions[1].eyes = sprites.Find(SpriteKind::Eyes, "Round")->sprite;
    source.expressions[1].mouth = sprites.Find(SpriteKind::Mouth, "Grin")->sprite;
    source.expressions[1].eyeColor = {0, 0.8f, 1, 1};
    source.fullHair = true;
    source.showHelmet = false;
    source.weaponType = WeaponType::Firearm1H;
    source.Initialize();
    source.SetExpression(1);
    // The colours are set after Initialize and SetExpression, so neither call can replace them
    // before the look is written.
    source.hairRenderer().color = {1, 0.25f, 0, 1};
    source.beardRenderer().color = {0.5f, 0.5f, 0.5f, 1};
    const std::string text = LookText::Write(source);

    CharacterRig& copy = NewRig("Copy");
    EXPECT_TRUE(LookText::Read(text, copy, sprites).empty());
    EXPECT_EQ(copy.armor, source.armor);
    EXPECT_EQ(copy.bow, source.bow);
    EXPECT_EQ(copy.primaryMeleeWeapon, source.primaryMeleeWeapon);
    EXPECT_EQ(copy.helmet, source.helmet);
    EXPECT_EQ(copy.hair, source.hair);
    EXPECT_EQ(copy.expression(), 1);
    EXPECT_EQ(copy.eyesRenderer().sprite, source.expressions[1].eyes);
    EXPECT_EQ(copy.eyesRenderer().color, (Color{0, 0.8f, 1, 1}));
    EXPECT_EQ(copy.hairRenderer().color, (Color{1, 0.25f, 0, 1}));
    EXPECT_EQ(copy.beardRenderer().color, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(copy.fullHair);
    EXPECT_FALSE(copy.showHelmet);
    EXPECT_EQ(copy.weaponType, WeaponType::Firearm1H);
    EXPECT_TRUE(copy.Layer("MeleeWeapon")->activeSelf()) << "read looks are initialised";
    // Writing the copy again has to give the same text, which also catches a difference in fields
    // not compared one by one above.
    EXPECT_EQ(LookText::Write(copy), text);
}

TEST_F(RigLookTextTest, HandWrittenLookUsesEntryNamesAndReportsUnknownOnes) {
    CharacterRig& rig = NewRig("Companion");
    // The armour list is read by position: "Knight" in place 0 gives "Knight/0", null leaves slot
    // 1 without a complaint, and "Rags" in place 2 is unknown, so that slot stays empty and is
    // reported.
    const auto problems = LookText::Read(R"({
        "weaponType": 4,
        "parts": {"MeleeWeapon": "Oak Staff", "Helmet": "Crown", "Hair": "Braids"},
        "armor": ["Knight", null, "Rags"]
    })",
                                         rig, sprites);
    EXPECT_EQ(rig.weaponType, WeaponType::Firearm1H);
    EXPECT_EQ(rig.primaryMeleeWeapon->name(), "Oak Staff") << "found in the two-handed list";
    EXPECT_EQ(rig.armor[0]->name(), "Knight/0");
    EXPECT_EQ(rig.armor[2], nullptr);
    EXPECT_EQ(rig.helmet, nullptr);
    // Only the unknown names count as problems, parts before armour. The size is asserted because
    // the next lines index into the list.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("Crown"), std::string::npos);
    EXPECT_NE(problems[1].find("Rags"), std::string::npos);
}

TEST_F(RigLookTextTest, TextThatIsNoLookIsRefusedAndChangesNothing) {
    CharacterRig& rig = NewRig("Kept");
    rig.hair = sprites.Find(SpriteKind::Hair, "Braids")->sprite;
    rig.weaponType = WeaponType::Bow;
    // The last entry holds a valid change ahead of a bad value: "Hair": null would clear the hair,
    // but "expression" is not a number. The hair must still be there afterwards, so the whole text
    // has to be checked before the rig is touched.
    const char* bad[] = {
        "",
        "{\"parts\": ",
        "[1, 2]",
        R"({"parts": {"Hair": 7}})",
        R"({"armor": "Knight"})",
        R"({"armor": [null,null,null,null,null,null,null,null,null,null,null,null,null]})",
        R"({"weaponType": "Crossbow"})",
        R"({"weaponType": 9})",
        R"({"hairColor": [1, 0, 0]})",
        R"({"beardColor": [1, 0, 0, 2]})",
        R"({"fullHair": "yes"})",
        R"({"expressions": [1]})",
        R"({"hair": "Braids", "parts": {"Hair": null}, "expression": "one"})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(LookText::Read(text, rig, sprites), LookTextError);
        EXPECT_EQ(rig.hair->name(), "Hair/Braids");
        EXPECT_EQ(rig.weaponType, WeaponType::Bow);
    }
}

}  // namespace
}  // namespace platform
