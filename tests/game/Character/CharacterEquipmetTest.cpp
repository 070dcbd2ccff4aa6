/*
 * Puts pieces on and takes them off the player's CharacterEquipmet and checks what follows in the
 * slots, the worn flags, the rig, the appearance screen, the attributes and the power. The cases
 * about hands and looks use loose pieces with a chosen power, while those about power, enhancement
 * and restarts use pieces from the bag, because a restart has to find them again. Slot 0 is the
 * main hand, slot 1 the off hand and slot 2 the helmet. Each test calls StartGame before it
 * touches a manager or the player.
 */
#include <gtest/gtest.h>

#include <limits>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Bag/Appearance/AppearanceManager.h"
#include "Bag/Appearance/AppearancePanel.h"
#include "Bag/BagManager.h"
#include "Character/CharacterEquipmet.h"
#include "Character/CharacterInfo.h"
#include "Managers/GameManager.h"
#include "Managers/PowerManager.h"
#include "game/GameSceneFixture.h"
#include "platform/core/Scene.h"
#include "platform/rig/CharacterRig.h"

namespace {

using platform::WeaponType;

// These ids are keys into the bag's item_Dic. The kLook ids further down are keys into
// appearance_Dic, so the two groups cannot be swapped: a wrong key makes at() throw.
constexpr std::int32_t kLeatherHood = 101100001;
constexpr std::int32_t kIronHelm = 101100002;
constexpr std::int32_t kWoodenBuckler = 101100401;
constexpr std::int32_t kApprenticeSword = 101100501;
constexpr std::int32_t kIronSword = 101100502;
constexpr std::int32_t kScimitar = 101100503;
constexpr std::int32_t kWoodcutterAxe = 101100601;
constexpr std::int32_t kOakStaff = 101100701;
constexpr std::int32_t kHunterBow = 101100801;
constexpr std::int32_t kLookHunterBow = 102000007;
constexpr std::int32_t kLookOakStaff = 102000006;
constexpr std::int32_t kLookBuckler = 102000003;
constexpr std::int32_t kLookSword = 102000004;

class CharacterEquipmetTest : public testsupport::GameSceneFixture {
protected:
    // Looked up in the current scene on each call, so it also finds the player after RestartGame.
    // A reference kept from before a restart must not be used afterwards.
    CharacterEquipmet& Equipment() {
        // Outside a battle the fighters are hidden.
        return *scene().Find("Characters/Player")->GetComponent<CharacterEquipmet>();
    }
    platform::CharacterRig& Rig() { return *Equipment().character; }
    // A piece outside the bag, with the power the case needs.
    std::shared_ptr<Item> Piece(std::int32_t id, std::int64_t power = 10) {
        auto item = std::make_shared<Item>(BagManager::instance->itemContext,
                                           BagManager::instance->item_Dic.at(id),
                                           std::make_shared<ItemSave>(id, 1, 1, false, true));
        // Overrides the item's own power, so that which hand is the weaker one depends on the
        // numbers in the test alone.
        item->power = power;
        return item;
    }
    // A piece in the bag, as a reward brings it.
    std::shared_ptr<Item> Owned(std::int32_t id) {
        BagManager::instance->AddItem(std::make_shared<ItemSave>(id, 1, 3, false, false), false);
        // Returns the first piece with this id that is not worn, which need not be the one just
        // added if the bag already held another. The result is null when there is none, so a
        // caller that reads through it has to be sure of the id.
        for (const auto& item : BagManager::instance->item_List) {
            if (item->itemSave->ID == id && !item->itemSave->isEquiped) {
                return item;
            }
        }
        return nullptr;
    }
    std::shared_ptr<const Appearance> Look(std::int32_t id) {
        return AppearanceManager::instance->appearance_Dic.at(id);
    }
};

// Every case starts from empty slots, puts on the worn pieces in order, then performs one step and
// compares the events, the slots, the worn flags and the weapon kind with the table.
TEST_F(CharacterEquipmetTest, EachPieceFindsItsSlotAndTheHandsStayConsistent) {
    enum Action { Equip, UnEquip };
    struct Step {
        const char* piece;
        Action action = Equip;
    };
    struct Case {
        const char* what;
        std::vector<const char*> worn;  // equipped first, in this order
        Step step;
        // Slot numbers in the order the step reports them, with one entry for each piece leaving
        // or entering. A bow over sword and shield gives 0, 1, 0: the sword leaves slot 0, the
        // shield leaves slot 1, then the bow enters slot 0.
        std::vector<std::int32_t> events;
        std::array<const char*, 6> slots;
        // The kind depends on more than the main hand: with the main sword of a pair taken off,
        // the sword left in slot 1 still counts as MeleePaired, and with both hands empty the kind
        // is Melee1H.
        WeaponType kind;
    };
    // Power decides which hand gives way to a third one-handed weapon. With 50 in the main hand
    // and 20 in the off hand, a newcomer of 45 goes to slot 1; with the two swapped it goes to
    // slot 0. The newcomer need not be stronger: one of 45 still replaces an off hand of 45.
    const std::vector<Case> cases{
        {"a bow over sword and shield",
         {"sword", "shield"},
         {"bow"},
         {0, 1, 0},
         {"bow", "", "", "", "", ""},
         WeaponType::Bow},
        {"a shield beside a sword",
         {"sword"},
         {"shield"},
         {1},
         {"sword", "shield", "", "", "", ""},
         WeaponType::Melee1H},
        {"a shield takes a staff off",
         {"staff"},
         {"shield"},
         {0, 1},
         {"", "shield", "", "", "", ""},
         WeaponType::Melee1H},
        {"a second sword makes a pair",
         {"sword"},
         {"sword2"},
         {1},
         {"sword", "sword2", "", "", "", ""},
         WeaponType::MeleePaired},
        {"a sword beside a shield",
         {"shield"},
         {"sword"},
         {0},
         {"sword", "shield", "", "", "", ""},
         WeaponType::Melee1H},
        {"a third sword replaces the weaker off hand",
         {"sword", "weak"},
         {"sword2"},
         {1, 1},
         {"sword", "sword2", "", "", "", ""},
         WeaponType::MeleePaired},
        {"a third sword replaces the weaker main hand",
         {"weak", "sword"},
         {"sword2"},
         {0, 0},
         {"sword2", "sword", "", "", "", ""},
         WeaponType::MeleePaired},
        {"on a tie the off hand gives way",
         {"sword", "sword2"},
         {"equal"},
         {1, 1},
         {"sword", "equal", "", "", "", ""},
         WeaponType::MeleePaired},
        {"the weaker hand gives way beside a shield too",
         {"weak", "shield"},
         {"sword"},
         {0, 0},
         {"sword", "shield", "", "", "", ""},
         WeaponType::Melee1H},
        {"two hands empty the off hand",
         {"sword", "shield"},
         {"axe"},
         {0, 1, 0},
         {"axe", "", "", "", "", ""},
         WeaponType::Melee2H},
        {"a staff is the firearm kind",
         {"sword"},
         {"staff"},
         {0, 0},
         {"staff", "", "", "", "", ""},
         WeaponType::Firearm1H},
        {"a sword onto a bow",
         {"bow"},
         {"sword"},
         {0, 0},
         {"sword", "", "", "", "", ""},
         WeaponType::Melee1H},
        {"the main hand of a pair off",
         {"sword", "sword2"},
         {"sword", UnEquip},
         {0},
         {"", "sword2", "", "", "", ""},
         WeaponType::MeleePaired},
        {"the shield off",
         {"sword", "shield"},
         {"shield", UnEquip},
         {1},
         {"sword", "", "", "", "", ""},
         WeaponType::Melee1H},
        {"the bow off",
         {"bow"},
         {"bow", UnEquip},
         {0},
         {"", "", "", "", "", ""},
         WeaponType::Melee1H},
        {"a helmet replaces a helmet",
         {"hood", "sword"},
         {"helm"},
         {2, 2},
         {"sword", "", "helm", "", "", ""},
         WeaponType::Melee1H},
        {"a worn piece again",
         {"sword"},
         {"sword"},
         {},
         {"sword", "", "", "", "", ""},
         WeaponType::Melee1H},
        {"a piece not worn off",
         {"sword"},
         {"shield", UnEquip},
         {},
         {"sword", "", "", "", "", ""},
         WeaponType::Melee1H},
    };
    StartGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so no worn flag carries over from the one before. The powers
        // 50, 45, 20 and 90 are what the cases about the weaker hand rest on.
        std::map<std::string, std::shared_ptr<Item>> pieces{{"sword", Piece(kApprenticeSword, 50)},
                                                            {"sword2", Piece(kIronSword, 45)},
                                                            {"weak", Piece(kScimitar, 20)},
                                                            {"equal", Piece(kScimitar, 45)},
                                                            {"shield", Piece(kWoodenBuckler, 90)},
                                                            {"axe", Piece(kWoodcutterAxe)},
                                                            {"staff", Piece(kOakStaff)},
                                                            {"bow", Piece(kHunterBow)},
                                                            {"hood", Piece(kLeatherHood)},
                                                            {"helm", Piece(kIronHelm)}};
        CharacterEquipmet& equipment = Equipment();
        // All cases share one CharacterEquipmet, so whatever the last one left on is taken off
        // first.
        for (auto& worn : equipment.equipmeints) {
            if (worn) {
                equipment.UnEquip(worn, false);
            }
        }
        for (const char* name : c.worn) {
            equipment.Equip(pieces.at(name), false);
        }
        std::vector<std::int32_t> events;
        // Subscribed only after the worn pieces are on, so the list holds the events of the step
        // alone. The callback refers to events, which is declared earlier and therefore outlives
        // the subscription.
        auto subscription = equipment.OnCharacterEquipmetChanged.Subscribe(
            [&](std::int32_t slot) { events.push_back(slot); });

        const auto& piece = pieces.at(c.step.piece);
        if (c.step.action == Equip) {
            equipment.Equip(piece, false);
        } else {
            equipment.UnEquip(piece, false);
        }

        EXPECT_EQ(events, c.events);
        for (int slot = 0; slot < CharacterEquipmet::slotCount; ++slot) {
            const std::string expected = c.slots[static_cast<std::size_t>(slot)];
            const auto held = equipment.GetEquip(slot);
            // The empty slot is singled out first because pieces.at would throw for a name that is
            // not in the map.
            EXPECT_EQ(held, expected.empty() ? nullptr : pieces.at(expected)) << "slot " << slot;
        }
        // Goes over all ten pieces, not just those in the case, so a piece that was pushed out of
        // its slot but kept its worn flag is caught as well.
        for (const auto& [name, item] : pieces) {
            const bool inASlot =
                std::find(equipment.equipmeints.begin(), equipment.equipmeints.end(), item) !=
                equipment.equipmeints.end();
            EXPECT_EQ(item->itemSave->isEquiped, inASlot) << name;
        }
        EXPECT_EQ(equipment.weaponType(), c.kind);
        EXPECT_EQ(Rig().weaponType, c.kind);
    }
}

TEST_F(CharacterEquipmetTest, TheWeaponKindDressesTheHeroAndEveryRigThatShowsIt) {
    StartGame();
    platform::Scene& world = scene();
    platform::GameObject& figure = world.CreateObject("HomeFigure");
    figure.AddComponent<platform::CharacterRig>();
    auto& info = figure.AddComponent<CharacterInfo>();
    CharacterEquipmet& equipment = Equipment();
    // The figure has no equipment of its own; being in this list is what makes its rig follow the
    // hero's. It has to be added before the first Equip below, whose result is compared on both
    // rigs.
    equipment.characterInfos.push_back(&info);
    const AppearancePanel& screen = *equipment.appearancePanel;

    const auto bow = Piece(kHunterBow);
    equipment.Equip(bow, false);
    EXPECT_EQ(screen.weaponType, WeaponType::Bow);
    // The item's id differs from the id of its look, so the expected sprites come from the look
    // the bow is drawn with.
    EXPECT_EQ(Rig().bow, std::vector<platform::SpritePtr>(Look(kLookHunterBow)->sprites.begin(),
                                                          Look(kLookHunterBow)->sprites.end()));
    EXPECT_EQ(figure.GetComponent<platform::CharacterRig>()->weaponType, WeaponType::Bow);
    EXPECT_EQ(figure.GetComponent<platform::CharacterRig>()->bow, Rig().bow)
        << "the figure follows the hero's look";
    EXPECT_FALSE(bow->itemSave->isNew);

    equipment.Equip(Piece(kOakStaff), false);
    EXPECT_EQ(Rig().primaryMeleeWeapon, Look(kLookOakStaff)->sprite);
    EXPECT_EQ(Rig().shield, nullptr);
    EXPECT_EQ(screen.weaponType, WeaponType::Firearm1H) << "the bow came off first";

    equipment.Equip(Piece(kApprenticeSword), false);
    EXPECT_EQ(screen.weaponType, WeaponType::Melee1H) << "the staff came off first";
    // The apprentice sword is still in the main hand, so this one goes to the off hand and makes a
    // pair. Its look is the one expected as the secondary weapon.
    equipment.Equip(Piece(kIronSword), false);
    EXPECT_EQ(Rig().weaponType, WeaponType::MeleePaired);
    EXPECT_EQ(Rig().secondaryMeleeWeapon, Look(kLookSword)->sprite);
    EXPECT_EQ(screen.weaponType, WeaponType::MeleePaired);

    // The shield needs slot 1, so the off-hand sword leaves and the kind drops from MeleePaired to
    // Melee1H.
    equipment.Equip(Piece(kWoodenBuckler), false);
    EXPECT_EQ(Rig().shield, Look(kLookBuckler)->sprite);
    EXPECT_EQ(screen.weaponType, WeaponType::Melee1H) << "a sword came off first";
}

TEST_F(CharacterEquipmetTest, APowerUpdateRebuildsTheAttributesAndShowsThePower) {
    StartGame();
    PowerManager& power = *PowerManager::instance;
    const auto helmet = Owned(kLeatherHood);
    ASSERT_NE(helmet, nullptr);
    const float hpBefore = power.attribute_List[static_cast<std::size_t>(AttributeType::hp)];

    // With false as the second argument no power notice may appear. Taking the helmet off again
    // lets the call with true start from the same state that hpBefore was read in.
    Equipment().Equip(helmet, false);
    EXPECT_TRUE(VisibleTips().empty()) << "the bag screen rebuilds later";
    Equipment().UnEquip(helmet, false);

    Equipment().Equip(helmet, true);
    // A piece may have rolled hp several times or not at all, so every match is added. Rolls of 40
    // and 60 would make the expected gain 1300 + 100 = 1400.
    float rolledHp = 0;
    for (std::size_t i = 0; i < helmet->itemSave->AttributeType_Arr.size(); ++i) {
        if (helmet->itemSave->AttributeType_Arr[i] == AttributeType::hp) {
            rolledHp += helmet->itemSave->AttributeValue_Arr[i];
        }
    }
    EXPECT_FLOAT_EQ(power.attribute_List[static_cast<std::size_t>(AttributeType::hp)],
                    hpBefore + 1300 + rolledHp)
        << "a level-3 helmet's main hp and whatever hp it rolled";
    // Comparing the whole list also proves that the update shows one notice and not several.
    EXPECT_EQ(VisibleTips(), std::vector<std::string>{"战力" + std::to_string(power.power)});
}

TEST_F(CharacterEquipmetTest, EnhancementGoesToTheWornSlotAndSurvivesARestart) {
    StartGame();
    const auto helmet = Owned(kLeatherHood);
    const auto spare = Owned(kIronHelm);
    Equipment().Equip(helmet, true);
    const auto attributes = PowerManager::instance->attribute_List;

    Equipment().EquipmentEnhancement(helmet, 3);
    // Neither this call nor the one with null may change a level: the spare helmet is in the bag
    // but not worn, so slot 2 has to stay at 3 and not become 5 or 8.
    Equipment().EquipmentEnhancement(spare, 5);
    Equipment().EquipmentEnhancement(nullptr, 7);

    EXPECT_EQ(*GameManager::equipEnhance, (J_Data::EquipEnhance{0, 0, 3, 0, 0, 0}));
    EXPECT_EQ(PowerManager::instance->attribute_List, attributes) << "levels weigh nothing";
    RestartGame();
    EXPECT_EQ(*GameManager::equipEnhance, (J_Data::EquipEnhance{0, 0, 3, 0, 0, 0}));
    GameManager::instance->PlayerSave();
    EXPECT_EQ(*StoredRecord().equipEnhance, (J_Data::EquipEnhance{0, 0, 3, 0, 0, 0}));

    // The worn helmet is fetched again because the restart put a new one in slot 2. Its level is
    // already 3, so adding the largest int would overflow; the level has to stop at that maximum
    // instead.
    Equipment().EquipmentEnhancement(Equipment().GetEquip(2), std::numeric_limits<int>::max());
    EXPECT_EQ((*GameManager::equipEnhance)[2], std::numeric_limits<int>::max()) << "no wrap";
}

TEST_F(CharacterEquipmetTest, ARestartPutsTheSameWornPiecesOnAndGivesTheSamePower) {
    StartGame();
    const auto sword = Owned(kApprenticeSword);
    const auto shield = Owned(kWoodenBuckler);
    const auto helmet = Owned(kLeatherHood);
    // Stays in the bag unworn. If the restart put it on too, it would compete with the sword and
    // the buckler for the hands.
    const auto spare = Owned(kIronSword);
    for (const auto& piece : {sword, shield, helmet}) {
        Equipment().Equip(piece, true);
    }
    const std::int64_t power = PowerManager::instance->power;

    RestartGame();

    CharacterEquipmet& equipment = Equipment();
    // Listed by slot, with 0 for a slot that has to be empty, matching the 0 used below when
    // GetEquip returns null.
    const std::array<std::int32_t, 6> expected{
        kApprenticeSword, kWoodenBuckler, kLeatherHood, 0, 0, 0};
    for (int slot = 0; slot < CharacterEquipmet::slotCount; ++slot) {
        const auto held = equipment.GetEquip(slot);
        EXPECT_EQ(held ? held->itemSave->ID : 0, expected[static_cast<std::size_t>(slot)])
            << "slot " << slot;
    }
    EXPECT_EQ(Rig().weaponType, WeaponType::Melee1H);
    EXPECT_EQ(Rig().shield, Look(kLookBuckler)->sprite);
    EXPECT_EQ(PowerManager::instance->power, power);
    EXPECT_TRUE(VisibleTips().empty()) << "the start rebuild shows no power notice";
}

TEST_F(CharacterEquipmetTest, OfTwoSavedSwordsTheBagOrderDecidesTheHands) {
    StartGame();
    const auto first = Owned(kApprenticeSword);
    const auto second = Owned(kIronSword);
    const auto third = Owned(kScimitar);
    for (const auto& piece : {first, second, third}) {
        // Sets the flag directly instead of calling Equip, so no slot is filled and EquipSaved
        // finds three claims on two hands.
        piece->itemSave->isEquiped = true;  // three marked worn: a save from elsewhere
    }
    // Sorting comes first because EquipSaved is given the list in this order.
    BagManager::instance->ItemSort();
    Equipment().EquipSaved(BagManager::instance->item_List);

    const auto& bag = BagManager::instance->item_List;
    const auto isHeld = [&](const std::shared_ptr<Item>& item) {
        return item == Equipment().GetEquip(0) || item == Equipment().GetEquip(1);
    };
    EXPECT_EQ(Equipment().weaponType(), WeaponType::MeleePaired);
    // The check leaves open which two swords win. It asks that each flag in the bag agrees with
    // the hands and that exactly two pieces are held.
    int worn = 0;
    for (const auto& item : bag) {
        EXPECT_EQ(item->itemSave->isEquiped, isHeld(item)) << item->itemSave->ID;
        worn += isHeld(item) ? 1 : 0;
    }
    EXPECT_EQ(worn, 2) << "the third gives way and is no longer marked worn";
}

}  // namespace
