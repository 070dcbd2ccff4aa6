/*
 * Checks the lookups that connect an item's part kind and name with its sprite and its icon.
 * FindPart picks the sprite lists that belong to a kind and returns the entry found together with
 * a marker such as ".Vest."; the icon lookups look for such a marker in the icon ids. The
 * collections are filled by hand, so neither a scene nor asset files are needed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/rig/IconCollection.h"
#include "platform/rig/SpriteCollection.h"

namespace platform {
namespace {

std::shared_ptr<const Sprite> Unpainted(std::string name) {
    return std::make_shared<Sprite>(std::move(name), Vector2{32, 32}, []() -> PixelImage {
        ADD_FAILURE() << "a lookup painted a sprite";
        return {};
    });
}

TEST(RigCollectionTest, PartsAreFoundInTheListOfTheirKind) {
    SpriteCollection sprites;
    sprites.Add(SpriteKind::MeleeWeapon1H, {"Oak Staff", Unpainted("oak"), {}});
    sprites.Add(SpriteKind::MeleeWeapon2H, {"Great Staff", Unpainted("great"), {}});
    // The same name stands in both weapon lists, so the sprite that comes back shows which list
    // was searched.
    sprites.Add(SpriteKind::MeleeWeapon2H, {"Oak Staff", Unpainted("decoy"), {}});
    // Armour has no main sprite, only a list of pieces.
    sprites.Add(SpriteKind::Armor, {"Knight", nullptr, {Unpainted("k0"), Unpainted("k1")}});
    sprites.Add(SpriteKind::Helmet, {"Knight", Unpainted("helm"), {}});

    struct Case {
        const char* kind;
        const char* name;
        const char* sprite;  // main sprite, or the first of the list; null: not found
        const char* marker;
    };
    // Vest and Gloves are taken from the Armor list but keep their own marker, so one set can have
    // a separate icon for each piece. Cape finds nothing, although a Knight exists as armour and
    // as a helmet.
    const Case cases[] = {
        {"Staff", "Oak Staff", "oak", ".MeleeWeapon1H."},  // one-handed list first
        {"Staff", "Great Staff", "great", ".MeleeWeapon2H."},
        {"Melee1H", "Oak Staff", "oak", ".MeleeWeapon1H."},
        {"Melee2H", "Oak Staff", "decoy", ".MeleeWeapon2H."},
        {"Melee1H", "Great Staff", nullptr, ""},
        {"Helmet", "Knight", "helm", ".Helmet."},
        {"Armor", "Knight", "k0", ".Armor."},
        {"Vest", "Knight", "k0", ".Vest."},
        {"Gloves", "Knight", "k0", ".Gloves."},
        {"Cape", "Knight", nullptr, ""},
        {"Dragon", "Knight", nullptr, ""},
        {"MeleeWeapon1H", "Oak Staff", nullptr, ""},  // a list name is not a part kind
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.name);
        auto match = sprites.FindPart(c.kind, c.name);
        // Checks both directions: a row with a null sprite must find nothing, and the others must
        // find something.
        ASSERT_EQ(match.has_value(), c.sprite != nullptr);
        if (!match) {
            continue;
        }
        const SpriteEntry& entry = *match->entry;
        // Falls back to the first piece when there is no main sprite, which gives "k0" for the
        // Knight armour.
        const auto& shown = entry.sprite ? entry.sprite : entry.sprites.front();
        EXPECT_EQ(shown->name(), c.sprite);
        EXPECT_EQ(match->iconMarker, c.marker);
    }
    EXPECT_EQ(sprites.Find(SpriteKind::Armor, "Knight")->sprites.size(), 2u);
    EXPECT_EQ(SpriteCollection::KindFromName("Glasses"), SpriteKind::Glasses);
    EXPECT_EQ(SpriteCollection::KindName(SpriteKind::MeleeWeapon2H), "MeleeWeapon2H");
}

TEST(RigCollectionTest, IconsMatchNameIdPartAndIconFolder) {
    IconCollection icons;
    // Shares its name and id with the next entry and differs only in its path. It was added first,
    // yet the entry under Art/Icons must win.
    icons.Add({"Iron Sword", "Sword.MeleeWeapon1H.Iron", "Art/Weapons/Iron", Unpainted("big")});
    icons.Add({"Iron Sword", "Sword.MeleeWeapon1H.Iron", "Art/Icons/Iron", Unpainted("icon")});
    icons.Add({"Iron Sword", "Sword.MeleeWeapon2H.Iron", "Art/Icons/Iron2", Unpainted("two")});
    icons.Add({"Knight", "Set.Vest.Knight", "Art/Icons/KnightVest", Unpainted("vest")});
    icons.Add({"Knight", "Set.Armor.Knight", "Art/Icons/Knight", Unpainted("set")});
    icons.Add({"None", "Common.None", "Art/Icons/None", Unpainted("none")});

    auto spriteOf = [](const IconEntry* entry) {
        return entry ? entry->sprite->name() : std::string("-");
    };
    EXPECT_EQ(spriteOf(icons.Find("Iron Sword", ".MeleeWeapon1H.")), "icon");
    // A staff has no marker of its own in the ids; it finds the icon marked as a one-handed
    // weapon.
    EXPECT_EQ(spriteOf(icons.FindEquipment("Iron Sword", "Staff")), "icon");
    EXPECT_EQ(spriteOf(icons.FindEquipment("Iron Sword", "Melee2H")), "two");
    // The name exists, but no id with it carries a bow marker, so the result is null and shows as
    // "-".
    EXPECT_EQ(spriteOf(icons.FindEquipment("Iron Sword", "Bow")), "-");
    EXPECT_EQ(spriteOf(icons.FindArmorPiece("Knight", "Vest")), "vest");
    EXPECT_EQ(spriteOf(icons.FindArmorPiece("Knight", "Boots")), "-");
    EXPECT_EQ(spriteOf(icons.FindPart("Knight", ".Armor.")), "set");
    // The name None is found although its id, "Common.None", does not contain the marker asked
    // for.
    EXPECT_EQ(spriteOf(icons.FindPart("None", ".Helmet.")), "none");
    EXPECT_EQ(spriteOf(icons.FindNone()), "none");
    EXPECT_EQ(IconCollection::EquipmentMarker("Helmet"), ".Helmet.");

    IconCollection empty;
    EXPECT_EQ(empty.FindNone(), nullptr);
}

}  // namespace
}  // namespace platform
