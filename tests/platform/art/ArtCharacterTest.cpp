/*
 * Checks the character art in the assets folder against the game's database and the companion look
 * files. The art library is loaded once for the suite, and each test builds its own sprite and
 * icon collections from it. Database rows then drive the lookups: a row's type and path must lead
 * to sprites, and those to a matching icon. Companion looks are read into a rig to prove that
 * their part names resolve.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "DataBase/DataBaseID.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/CharacterArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/LookText.h"
#include "support/SceneTest.h"

namespace platform {
namespace {

// Built from a source path fixed at compile time, so the tests do not depend on the directory they
// are started from.
const std::filesystem::path kAssets = std::filesystem::path(QUILLMERE_SOURCE_DIR) / "assets";

// The shipped character art, loaded once for the suite: loading checks every definition.
class ArtCharacterTest : public testsupport::SceneTest {
protected:
    static void SetUpTestSuite() {
        library_ = ArtLibrary::LoadFolder(kAssets / "Art" / "Character");
    }
    // Releases the library when the suite ends instead of leaving it to static destruction.
    static void TearDownTestSuite() { library_.reset(); }

    void SetUp() override {
        SceneTest::SetUp();
        // An empty scene is enough; the companion test creates its rigs in it.
        LoadScene([](Scene&) {});
        CharacterArt::BuildCollections(*library_, sprites, icons);
    }

    static inline std::shared_ptr<ArtLibrary> library_;
    SpriteCollection sprites;
    IconCollection icons;
};

TEST_F(ArtCharacterTest, EveryAppearancePartHasItsSpriteAndIcon) {
    const DataBaseID database = DataBaseID::LoadFile(kAssets / "DataBase" / "DataBaseID.json");
    for (const auto& row : database.AppearanceDB) {
        SCOPED_TRACE(row->Type + " " + row->Path);
        // "None" is a choice without art: it needs an icon but has no sprite to look up.
        if (row->Path == "None") {
            EXPECT_TRUE(icons.FindPart(row->Path, ".None."));
            continue;
        }
        const auto match = sprites.FindPart(row->Type, row->Path);
        ASSERT_TRUE(match);
        // The kind of part decides where its art is held: armour is a set of 12 pieces with five
        // separate icons, a bow has 3 pieces, and other parts use the single sprite.
        if (row->Type == "Armor") {
            ASSERT_EQ(match->entry->sprites.size(), 12u);
            for (const auto& piece : match->entry->sprites) {
                EXPECT_TRUE(piece);
            }
            for (const char* kind : {"Vest", "Pauldrons", "Gloves", "Belt", "Boots"}) {
                EXPECT_TRUE(icons.FindArmorPiece(row->Path, kind)) << kind;
            }
        } else if (row->Type == "Bow") {
            ASSERT_EQ(match->entry->sprites.size(), 3u);
        } else {
            EXPECT_TRUE(match->entry->sprite);
        }
        // Staffs are filed with the one-handed melee weapons, so the kind found differs from the
        // row's type.
        if (row->Type == "Staff") {
            EXPECT_EQ(match->kind, SpriteKind::MeleeWeapon1H);
        }
        // The sprite match supplies the marker that picks the icon, so the sprite has to be found
        // first.
        const IconEntry* icon = icons.FindPart(row->Path, match->iconMarker);
        ASSERT_TRUE(icon);
        EXPECT_NE(icon->path.find("/Icons/"), std::string::npos);
    }
}

TEST_F(ArtCharacterTest, EveryEquipmentRowFindsItsIcon) {
    const DataBaseID database = DataBaseID::LoadFile(kAssets / "DataBase" / "DataBaseID.json");
    for (const auto& row : database.ItemDB) {
        // Rows of any other type are skipped and need no icon here.
        if (row->Type == 1) {
            EXPECT_TRUE(icons.FindEquipment(row->Path, row->AppearanceType))
                << row->AppearanceType << " " << row->Path;
        }
    }
}

TEST_F(ArtCharacterTest, PartsShareTheirJointsAndPaintSomething) {
    // Head parts line up on the head joint; one of each family is painted to prove it draws.
    const auto* helmet = sprites.Find(SpriteKind::Helmet, "KnightHelm");
    const auto* hair = sprites.Find(SpriteKind::Hair, "LongHair");
    ASSERT_TRUE(helmet && hair);
    // With the same pivot and world size, both parts can be laid on one joint without an offset of
    // their own.
    EXPECT_EQ(helmet->sprite->pivot(), hair->sprite->pivot());
    EXPECT_EQ(helmet->sprite->worldSize(), hair->sprite->worldSize());
    for (const auto& sprite :
         {helmet->sprite, sprites.Find(SpriteKind::Armor, "StarPlate")->sprites[11],
          icons.FindNone()->sprite, icons.FindArmorPiece("ChainMail", "Boots")->sprite}) {
        const PixelImage& image = sprite->Pixels();
        int opaque = 0;
        for (std::uint32_t pixel : image.rgba) {
            // The low byte is alpha, so this counts fully opaque pixels and leaves out soft edges.
            // More than a twentieth must be solid: over 500 in an image of 100 by 100.
            opaque += (pixel & 255) == 255;
        }
        EXPECT_GT(opaque, image.width * image.height / 20) << sprite->name();
    }
}

TEST_F(ArtCharacterTest, EveryCompanionLookLoadsWithKnownParts) {
    const DataBaseID database = DataBaseID::LoadFile(kAssets / "DataBase" / "DataBaseID.json");
    // With an empty table the loop below would check nothing and still pass.
    ASSERT_FALSE(database.CompanionDB.empty());
    for (const auto& row : database.CompanionDB) {
        SCOPED_TRACE(row->Path);
        std::ifstream file(kAssets / "CompanionJSON" / (row->Path + ".json"));
        ASSERT_TRUE(file);
        std::stringstream text;
        text << file.rdbuf();
        // Each look gets a fresh rig, so parts from one companion cannot hide gaps in the next.
        auto& rig = scene().CreateObject(row->Path).AddComponent<CharacterRig>();
        EXPECT_TRUE(LookText::Read(text.str(), rig, sprites).empty());
        EXPECT_TRUE(rig.head);
        EXPECT_TRUE(rig.armor[11]);
        // Staff wielders carry a staff, archers a bow.
        if (rig.weaponType == WeaponType::Firearm1H) {
            ASSERT_TRUE(rig.primaryMeleeWeapon);
            EXPECT_NE(rig.primaryMeleeWeapon->name().find("Staff"), std::string::npos);
        }
        if (rig.weaponType == WeaponType::Bow) {
            EXPECT_EQ(rig.bow.size(), 3u);
        }
    }
}

}  // namespace
}  // namespace platform
