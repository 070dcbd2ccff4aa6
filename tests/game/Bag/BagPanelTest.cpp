/*
 * Drives the bag screen of a running game through button presses, tile clicks and pointer input,
 * then checks tiles, labels, tips, worn pieces and the stored record. Saved items are built by
 * Piece and Material and written to storage by StartWithBag before the game starts, because the
 * bag and the worn pieces are loaded from there. OpenBag must follow before the screen is used,
 * and the scroll tests do both in SetUp. Tiles are found by the name they display, so expectations
 * are written in the game's Chinese item names, while counts are read from BagManager by item id.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Bag/Appearance/AppearancePanel.h"
#include "Bag/BagManager.h"
#include "Bag/BagPanel.h"
#include "Bag/EquipmentSlot.h"
#include "Bag/ItemPanel.h"
#include "Bag/ItemSlot.h"
#include "Character/CharacterEquipmet.h"
#include "Json/JsonUse.h"
#include "Managers/PowerManager.h"
#include "Static/Settings.h"
#include "UI/Tip.h"
#include "game/GameSceneFixture.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiInput.h"

namespace {

using platform::PressButton;
using platform::ReadText;

// These paths end in a slash so that a child's name can be appended directly. Bag() has to cut
// that slash off again to find the panel itself.
constexpr const char* kBag = "UI_Canvas/Screens/BagPanel/";
constexpr const char* kItemWindow = "UI_Canvas/Screens/BagPanel/ItemPanel/Window/";
constexpr const char* kDecomposeWindow = "UI_Canvas/Screens/BagPanel/DecomposePanel/Window/";
constexpr const char* kConfirm = "UI_Canvas/RemindPanel/DeterminePanel/DeterminePanel/Window/";

// Ids are what a test puts into the bag, display names are what it looks up afterwards. For
// example kApprenticeSword shows as 学徒短剑, kIronSword as 铁剑, kLeatherHood as 皮质兜帽 and kOakStaff as
// 橡木法杖; a wrong pairing ends in SlotOf's exception.
constexpr std::int32_t kIronOre = 101000001;
constexpr std::int32_t kRoughHide = 101000002;
constexpr std::int32_t kLeatherHood = 101100001;
constexpr std::int32_t kLeatherArmor = 101100101;
constexpr std::int32_t kLeatherBoots = 101100301;
constexpr std::int32_t kWoodenBuckler = 101100401;
constexpr std::int32_t kApprenticeSword = 101100501;
constexpr std::int32_t kIronSword = 101100502;
constexpr std::int32_t kWoodcutterAxe = 101100601;
constexpr std::int32_t kOakStaff = 101100701;
constexpr std::int32_t kHunterBow = 101100801;

// A piece whose power is exactly `power`, whatever the hero's totals: attack counts as itself.
std::shared_ptr<ItemSave> Piece(std::int32_t id, float power, bool worn = false) {
    auto save = std::make_shared<ItemSave>(id, 1, 1, worn, false);
    // The second main attribute is also attack but adds 0, so the sum stays at `power` and the
    // expected differences and sort orders can be worked out from the arguments alone.
    save->MainAttributeTypes = {AttributeType::attack, AttributeType::attack};
    save->MainAttributeValues = {power, 0};
    return save;
}

// Unlike a piece, a material carries a real count and is never worn, so one entry can stand for
// many units.
std::shared_ptr<ItemSave> Material(std::int32_t id, std::int32_t count) {
    return std::make_shared<ItemSave>(id, count, 0, false, false);
}

// Holds no state of its own: every helper looks its object up again through the scene or
// BagManager, so the helpers keep working after RestartGame or after a new StartWithBag within one
// test.
class BagPanelTest : public testsupport::GameSceneFixture {
protected:
    // The record must be stored before StartGame, since the start reads the bag from it and puts
    // on the pieces marked as worn. Storing it afterwards would leave the running game with its
    // old bag.
    void StartWithBag(const std::vector<std::shared_ptr<ItemSave>>& items) {
        J_Data record;
        record.itemSave_List = items;
        JsonUse::StoreRecord(record);
        StartGame();
    }
    void OpenBag() { Press("UI_Canvas/ButtonPanel/MiddleButtons/BagBtn"); }
    void Answer(const char* button) { Press(std::string(kConfirm) + button); }

    // The lookup results are used unchecked, so a game has to be running when this is called.
    // Hero() and Panel() go through it and share that precondition.
    BagPanel& Bag() const {
        return *scene()
                    .Find(std::string(kBag).substr(0, std::string(kBag).size() - 1))
                    ->GetComponent<BagPanel>();
    }
    CharacterEquipmet& Hero() const { return *Bag().characterEquipmet; }
    ItemPanel& Panel() const { return *Bag().item_Panel; }
    // Open is a matter of position, not of the active flag: the panel sits at the origin while
    // open and elsewhere while closed.
    bool PanelOpen() const { return Panel().pos->anchoredPosition == platform::Vector2{0, 0}; }

    // The names on the bag's tiles that show, in order.
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (const auto& slot : Bag().itemSlot_List) {
            // Slots outlive the items they showed and stay in the list switched off, so without
            // this check a spare slot would add a name that no player sees.
            if (slot->gameObject().activeInHierarchy()) {
                names.push_back(slot->text_Name->text);
            }
        }
        return names;
    }
    // Returns the first match in child order, so with several items of one name it is the one
    // sorted foremost. A slot without an item is passed over, and a missing name throws, which
    // fails the test with the name in the message.
    ItemSlot& SlotOf(const std::string& name, platform::GameObject& parent) const {
        for (auto* slot : parent.GetComponentsInChildren<ItemSlot>()) {
            if (slot->GetItem() && slot->GetItem()->itemType->Name == name) {
                return *slot;
            }
        }
        throw std::runtime_error("no tile shows " + name);
    }
    // Searches the bag's own list only; the decompose window has separate tiles for the same
    // items, which need SlotOf with that window's parent.
    ItemSlot& BagSlot(const std::string& name) const {
        return SlotOf(name, *Bag().transformParent);
    }
    // A player's click on the tile, through the pointer's ray cast.
    void ClickTile(ItemSlot& slot) {
        platform::Click(*slot.gameObject().GetComponent<platform::Button>());
        // One frame runs after the click, so callers can check the result straight away.
        runner.RunFrames(1);
    }
    void ClickTile(const std::string& name) { ClickTile(BagSlot(name)); }
    // Place 0 is the main hand, 1 the off hand and 2 the helmet; an empty place gives "", which
    // lets tests compare whole sets of places as strings.
    std::string WornName(int place) const {
        const auto piece = Hero().GetEquip(place);
        return piece ? piece->itemType->Name : "";
    }
    std::string ItemText(const std::string& label) const {
        return ReadText(std::string(kItemWindow) + label);
    }
    // Sums the counts over all entries with this id, so it gives units for a material and the
    // number of pieces for equipment. It reads the bag's data, not the tiles, and is therefore
    // unaffected by a tab's filter.
    std::int32_t CountOf(std::int32_t id) const {
        std::int32_t count = 0;
        for (const auto& item : BagManager::instance->item_List) {
            count += item->itemSave->ID == id ? item->itemSave->Count : 0;
        }
        return count;
    }
};

TEST_F(BagPanelTest, TheScreenShowsEveryItemWithItsCountOrLevelAndTheHerosTotals) {
    // The stored order differs from the displayed one on purpose. The hood has less power than the
    // sword, 30 against 50, and still comes first because it is worn.
    StartWithBag({Piece(kApprenticeSword, 50), Material(kIronOre, 12), Material(kRoughHide, 1),
                  Piece(kLeatherHood, 30, true)});
    EXPECT_TRUE(OpenErrors().empty());
    OpenBag();
    EXPECT_EQ(ShownNames(),
              (std::vector<std::string>{"皮质兜帽", "学徒短剑", "粗糙兽皮", "铁矿石"}))
        << "worn first, then by power; no tab active shows everything";
    // The figure counts entries, not units: the 12 ore take one place, so the four stored items
    // make 4.
    EXPECT_EQ(ReadText(std::string(kBag) + "Items/Tabs/ItemCount"), "4 / 200");
    EXPECT_EQ(BagSlot("铁矿石").text_Count->text, "12");
    EXPECT_EQ(BagSlot("粗糙兽皮").text_Count->text, "") << "a single material shows no count";
    EXPECT_EQ(BagSlot("学徒短剑").text_Count->text, "1级");
    EXPECT_TRUE(BagSlot("皮质兜帽").isEquip->activeSelf());
    EXPECT_FALSE(BagSlot("学徒短剑").isEquip->activeSelf());

    EXPECT_EQ(WornName(CharacterEquipmet::HelmetSlot), "皮质兜帽") << "the bag's start wears it";
    const AttributeVector& a = PowerManager::instance->attribute_List;
    // Only the worn hood adds to the hero. Its 30 on a base attack of 100 gives the 130 in the
    // label below, while the unworn sword's 50 is left out.
    EXPECT_EQ(a[0], PowerManager::baseAttributes[0] + 30);
    EXPECT_EQ(ReadText(std::string(kBag) + "Equipment/AttributeText0"),
              "攻击力:130\n攻击力:0.0%\n防御力:100\n防御力:0.0%\n生命值:1000\n生命值:0.0%");
    EXPECT_EQ(ReadText(std::string(kBag) + "Equipment/AttributeText1"),
              "暴击率:5.0%\n暴击伤害:10.0%\n命中:100\n闪避:100\n能量回复:100");
}

TEST_F(BagPanelTest, TheTotalsRoundHalvesAwayFromZero) {
    StartWithBag({});
    OpenBag();
    AttributeVector& a = PowerManager::instance->attribute_List;
    // 32.5, 0.25, 3162.5 and -2.5 are exact in binary, so they are true ties: rounding to even
    // would give 32, 0.2, 3162 and -2 instead of 33, 0.3, 3163 and -3. Flat values are rounded to
    // whole numbers and percentages to one decimal. The last value, -0.4, must read 0 and not -0.
    a = {32.5f, 0.25f, 3162.5f, 0.75f, -2.5f, 12.34f, 0.05f, 10, 99.5f, 0.4f, -0.4f};
    // The list was written through a reference, so the panel is told of the change by calling its
    // handler directly.
    Bag().OnPowerManagerChanged();
    EXPECT_EQ(ReadText(std::string(kBag) + "Equipment/AttributeText0"),
              "攻击力:33\n攻击力:0.3%\n防御力:3163\n防御力:0.8%\n生命值:-3\n生命值:12.3%");
    EXPECT_EQ(ReadText(std::string(kBag) + "Equipment/AttributeText1"),
              "暴击率:0.1%\n暴击伤害:10.0%\n命中:100\n闪避:0\n能量回复:0");
}

TEST_F(BagPanelTest, EachTabShowsItsKindsOnly) {
    // Powers rise in stored order, so the expected lists, which fall in power, also prove the
    // sorting within a tab. The buckler belongs to the weapon tab, not to the armor tab.
    StartWithBag({Piece(kWoodenBuckler, 10), Piece(kApprenticeSword, 20), Piece(kOakStaff, 30),
                  Piece(kHunterBow, 40), Piece(kWoodcutterAxe, 50), Piece(kLeatherHood, 60),
                  Piece(kLeatherArmor, 70), Material(kIronOre, 3)});
    OpenBag();
    struct Case {
        const char* tab;
        std::vector<std::string> shown;
    };
    for (const Case& c :
         {Case{"TabWeapon", {"樵夫双手斧", "猎人短弓", "橡木法杖", "学徒短剑", "木制圆盾"}},
          Case{"TabArmor", {"皮甲", "皮质兜帽"}}, Case{"TabItem", {"铁矿石"}}}) {
        SCOPED_TRACE(c.tab);
        Press(std::string(kBag) + "Items/Tabs/" + c.tab);
        EXPECT_EQ(ShownNames(), c.shown);
        // All three tabs are checked after each press, so a tab that keeps its focus marks after
        // another is chosen is caught too.
        for (const char* tab : {"TabWeapon", "TabArmor", "TabItem"}) {
            const bool chosen = std::string(tab) == c.tab;
            for (const char* mark : {"/TabFocus", "/IconFocus"}) {
                EXPECT_EQ(
                    scene().Find(std::string(kBag) + "Items/Tabs/" + tab + mark)->activeSelf(),
                    chosen)
                    << tab << mark;
            }
        }
    }
    // A change of the bag keeps the tab's filter.
    BagManager::instance->AddItem(Piece(kLeatherBoots, 5), false);
    runner.RunFrames(1);
    EXPECT_EQ(ShownNames(), std::vector<std::string>{"铁矿石"});
}

TEST_F(BagPanelTest, TheCountTurnsRedAt196AndWhiteAgainAt195) {
    // Each sword yields ore, which stacks on the ore already there.
    std::vector<std::shared_ptr<ItemSave>> items{Material(kIronOre, 1)};
    // 195 swords and one stack of ore make 196 entries, the first number shown in red. Decomposing
    // a sword frees its entry, and its 2 ore join the existing 1 to make 3 without taking a new
    // one, which leaves 194 + 1 = 195.
    for (int i = 0; i < 195; ++i) {
        items.push_back(Piece(kApprenticeSword, 10));
    }
    StartWithBag(items);
    OpenBag();
    // Kept as a reference to the live label, so the checks after the decomposition read the
    // updated text and color.
    const platform::Text& count = *Bag().itemCount;
    EXPECT_EQ(count.text, "196 / 200");
    EXPECT_EQ(count.color, platform::Color::Red());

    ClickTile("学徒短剑");
    ASSERT_TRUE(PanelOpen());
    Press(std::string(kItemWindow) + "DecomposeBtn");
    EXPECT_EQ(OpenConfirmations(), std::vector<std::string>{ItemPanel::decomposeQuestion});
    EXPECT_FALSE(PanelOpen()) << "the panel closes at once";
    Answer("ConfirmBtn");
    EXPECT_EQ(count.text, "195 / 200");
    EXPECT_EQ(count.color, platform::Color::White());
    EXPECT_EQ(CountOf(kIronOre), 3);
    EXPECT_EQ(CountOf(kApprenticeSword), 194);
}

TEST_F(BagPanelTest, TilesAreReusedAcrossRefreshes) {
    StartWithBag({Piece(kApprenticeSword, 50), Piece(kIronSword, 40), Material(kIronOre, 2)});
    OpenBag();
    // Addresses are kept to compare identity. The hood sorts first with power 90, so each old slot
    // must take over a different item while staying the same object in the same position.
    std::vector<const ItemSlot*> before;
    for (const auto& slot : Bag().itemSlot_List) {
        before.push_back(slot.get());
    }
    ASSERT_EQ(before.size(), 3U);

    BagManager::instance->AddItem(Piece(kLeatherHood, 90), false);
    runner.RunFrames(1);
    ASSERT_EQ(Bag().itemSlot_List.size(), 4U);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(Bag().itemSlot_List[i].get(), before[i]) << "slot " << i;
    }
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"皮质兜帽", "学徒短剑", "铁剑", "铁矿石"}));

    // Its hide comes in before the hood goes: five entries for a moment, four after.
    const auto hood = Bag().itemSlot_List[0]->GetItem();
    BagManager::instance->DecomposeItem(*hood, 1, false);
    runner.RunFrames(1);
    ASSERT_EQ(Bag().itemSlot_List.size(), 5U);
    EXPECT_EQ(Bag().transformParent->children().size(), 5U) << "no slot is destroyed";
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"学徒短剑", "铁剑", "粗糙兽皮", "铁矿石"}));
    EXPECT_EQ(Bag().itemSlot_List[4]->GetItem(), nullptr) << "the spare slot holds nothing";
    EXPECT_FALSE(Bag().itemSlot_List[4]->gameObject().activeSelf());
}

TEST_F(BagPanelTest, TheItemPanelShowsAPieceAndPutsItOnAndOff) {
    auto sword = Piece(kIronSword, 150);
    sword->AttributeType_Arr = {AttributeType::hp, AttributeType::critical, AttributeType::hit,
                                AttributeType::dodge};
    // 3.25 is exact in binary, so the expected +3.3% depends on the rounding rule and not on float
    // error. The hp value has no decimals because it is a flat amount.
    sword->AttributeValue_Arr = {250, 3.25f, 7, 8};
    sword->isNew = true;
    StartWithBag({sword, Material(kIronOre, 7)});
    OpenBag();
    EXPECT_TRUE(BagSlot("铁剑").redDot->activeSelf());
    ClickTile("铁剑");
    ASSERT_TRUE(PanelOpen());
    EXPECT_FALSE(BagSlot("铁剑").redDot->activeSelf());
    EXPECT_EQ(ItemText("Text_Name"), "铁剑");
    EXPECT_EQ(ItemText("Quality"), "品质:优秀");
    EXPECT_EQ(ItemText("Text_Count"), "1级");
    EXPECT_EQ(ItemText("MainAttribute0"), "攻击力+150");
    EXPECT_EQ(ItemText("Attribute/AttributeType1"), "暴击率");
    EXPECT_EQ(ItemText("Attribute/AttributeValue1"), "+3.3%") << "half away from zero";
    EXPECT_EQ(ItemText("Attribute/AttributeValue0"), "+250");
    EXPECT_EQ(ItemText("Decompose_Count"), "X1") << "the last entry of 4 ore and 1 ingot";
    EXPECT_EQ(ItemText("UseBtn/Text"), "装备");
    EXPECT_TRUE(Panel().decompose_Btn->interactable);
    EXPECT_TRUE(Panel().powerCaption->activeSelf());
    EXPECT_TRUE(Panel().decomposeCaption->activeSelf());

    // Taken before the sword goes on, so that taking it off later can be checked to restore
    // exactly this power.
    const std::int64_t powerBefore = PowerManager::instance->power;
    Press(std::string(kItemWindow) + "UseBtn");
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(WornName(CharacterEquipmet::MainHand), "铁剑");
    EXPECT_GT(PowerManager::instance->power, powerBefore);
    EXPECT_TRUE(BagSlot("铁剑").isEquip->activeSelf());
    const platform::GameObject& mainHand =
        *scene().Find(std::string(kBag) + "Equipment/EquipmentSlot0");
    // A filled equipment slot swaps its two pictures: the piece's icon comes on and the empty
    // slot's icon goes off.
    EXPECT_TRUE(mainHand.Find("EquipIcon")->activeSelf());
    EXPECT_FALSE(mainHand.Find("Icon")->activeSelf());

    // From the equipment slot the worn piece opens with its use button reading "卸下".
    Press(std::string(kBag) + "Equipment/EquipmentSlot0");
    ASSERT_TRUE(PanelOpen());
    EXPECT_EQ(ItemText("UseBtn/Text"), "卸下");
    EXPECT_FALSE(Panel().decompose_Btn->interactable);
    // The button is not interactable, yet pressing it still has to answer with a tip. The same
    // holds for both buttons of a material further down.
    Press(std::string(kItemWindow) + "DecomposeBtn");
    EXPECT_EQ(VisibleTips().back(), "穿戴中的装备不能分解，请先卸下");
    EXPECT_TRUE(OpenConfirmations().empty()) << "no question asked";
    Press(std::string(kItemWindow) + "UseBtn");
    EXPECT_EQ(WornName(CharacterEquipmet::MainHand), "");
    EXPECT_EQ(PowerManager::instance->power, powerBefore);

    ClickTile("铁矿石");
    EXPECT_EQ(ItemText("Text_Count"), "7");
    EXPECT_EQ(ItemText("UseBtn/Text"), "使用");
    EXPECT_FALSE(Panel().use_Btn->interactable);
    EXPECT_FALSE(Panel().decompose_Btn->interactable);
    Press(std::string(kItemWindow) + "UseBtn");
    Press(std::string(kItemWindow) + "DecomposeBtn");
    // Two refusals follow each other here, so each tip is searched for among the visible ones
    // instead of being expected in last place.
    const auto tips = VisibleTips();
    for (const char* said : {"材料不能直接使用", "材料不能分解"}) {
        EXPECT_NE(std::ranges::find(tips, said), tips.end()) << said;
    }
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(ItemText("Text_Count"), "7");
    EXPECT_FALSE(Panel().attribute->activeSelf());
    EXPECT_FALSE(Panel().powerCaption->activeSelf()) << "no caption without its figure";
    EXPECT_FALSE(Panel().decomposeCaption->activeSelf());

    // After the restart the flag comes from the stored record, which shows that clearing the red
    // dot also reached the save.
    RestartGame();
    EXPECT_FALSE(StoredRecord().itemSave_List.front()->isNew) << "looked at, saved as seen";
}

TEST_F(BagPanelTest, APieceWithFewerAttributesLeavesNoLineOfThePieceShownBefore) {
    auto full = Piece(kIronSword, 150);
    full->AttributeType_Arr = {AttributeType::hp, AttributeType::critical, AttributeType::hit,
                               AttributeType::dodge};
    full->AttributeValue_Arr = {250, 3.25f, 7, 8};
    // Piece fills in two main attributes even at power 0, so those lists are cleared as well to
    // leave a piece without any line.
    auto bare = Piece(kApprenticeSword, 0);
    bare->AttributeType_Arr.clear();
    bare->AttributeValue_Arr.clear();
    bare->MainAttributeTypes.clear();
    bare->MainAttributeValues.clear();
    StartWithBag({full, bare});
    OpenBag();
    ClickTile("铁剑");
    // The fourth row is checked as filled first. Otherwise the empty rows expected for the second
    // piece would prove nothing, since the same labels are used for both.
    EXPECT_EQ(ItemText("Attribute/AttributeType3"), "闪避");
    EXPECT_EQ(ItemText("Attribute/AttributeValue3"), "+8");
    Press(std::string(kItemWindow) + "CloseBtn");

    ClickTile("学徒短剑");
    // The second piece has no attributes at all, so the panel has to blank the rows past the end
    // of its lists, not just fill those it has values for.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ItemText("Attribute/AttributeType" + std::to_string(i)), "");
        EXPECT_EQ(ItemText("Attribute/AttributeValue" + std::to_string(i)), "");
    }
    EXPECT_EQ(ItemText("MainAttribute0"), "");
    EXPECT_EQ(ItemText("MainAttribute1"), "");
}

TEST_F(BagPanelTest, APieceNotWornShowsWhatWearingItWouldChangeInPower) {
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<ItemSave>> bag;
        const char* opened;
        std::string text;
        platform::Color color;
    };
    // The difference is taken against what the new piece would displace. Helmets give 220 - 100 =
    // +120 and 65 - 100 = -35. The staff needs both hands, so 80 - (50 + 40) = -10. A third sword
    // replaces the weaker one, so 45 - 40 = +5. With nothing worn in that place the label stays
    // empty, and the color is then not checked.
    const std::vector<Case> cases{
        {"stronger helmet",
         {Piece(kLeatherHood, 100, true), Piece(101100002, 220)},
         "铁盔",
         "+120",
         platform::Color::Green()},
        {"weaker helmet",
         {Piece(kLeatherHood, 100, true), Piece(101100002, 65)},
         "铁盔",
         "-35",
         platform::Color::Red()},
        {"empty slot", {Piece(kLeatherHood, 100, true), Piece(kLeatherBoots, 65)}, "皮靴", "", {}},
        {"two hands against sword and shield",
         {Piece(kApprenticeSword, 50, true), Piece(kWoodenBuckler, 40, true), Piece(kOakStaff, 80)},
         "橡木法杖",
         "-10",
         platform::Color::Red()},
        {"a third sword against the weaker hand",
         {Piece(kApprenticeSword, 50, true), Piece(kIronSword, 40, true), Piece(101100503, 45)},
         "弯刀",
         "+5",
         platform::Color::Green()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWithBag(c.bag);
        OpenBag();
        ClickTile(c.opened);
        EXPECT_EQ(ItemText("PowerDifference"), c.text);
        if (!c.text.empty()) {
            EXPECT_EQ(Panel().powerDifference->color, c.color);
        }
        // Each case needs its own bag, and a bag is only loaded at the start, so the running game
        // ends before the next case stores its record. AutoEquipWearsTheStrongestPieces does the
        // same.
        runner.Quit();
    }
}

TEST_F(BagPanelTest, TheOffHandIsCoveredWhileATwoHandedWeaponIsWorn) {
    StartWithBag({Piece(kHunterBow, 60), Piece(kApprenticeSword, 30)});
    OpenBag();
    const platform::GameObject& offHand =
        *scene().Find(std::string(kBag) + "Equipment/EquipmentSlot1");
    // Starting uncovered matters: it ties the cover to the bow and not to the mere fact that the
    // off hand is empty.
    EXPECT_FALSE(offHand.Find("Block")->activeSelf());
    ClickTile("猎人短弓");
    Press(std::string(kItemWindow) + "UseBtn");
    EXPECT_TRUE(offHand.Find("Block")->activeSelf());
    EXPECT_FALSE(offHand.Find("Icon")->activeSelf());
    // The sword takes the bow's place in the main hand. The off hand then shows its empty icon
    // again, so the sword did not go there.
    ClickTile("学徒短剑");
    Press(std::string(kItemWindow) + "UseBtn");
    EXPECT_FALSE(offHand.Find("Block")->activeSelf());
    EXPECT_TRUE(offHand.Find("Icon")->activeSelf()) << "the off hand is free again";
}

TEST_F(BagPanelTest, TheDecomposeAnswerActsOnThePieceItWasAskedFor) {
    StartWithBag({Piece(kApprenticeSword, 50), Piece(kIronSword, 40)});
    OpenBag();
    ClickTile("学徒短剑");
    Press(std::string(kItemWindow) + "DecomposeBtn");
    // Something opens another piece in the panel before the player answers.
    Panel().Open(BagSlot("铁剑").GetItem());
    Answer("ConfirmBtn");
    EXPECT_EQ(CountOf(kApprenticeSword), 0);
    EXPECT_EQ(CountOf(kIronSword), 1);
    Press(std::string(kItemWindow) + "CloseBtn");

    ClickTile("铁剑");
    Press(std::string(kItemWindow) + "DecomposeBtn");
    Answer("CancelBtn");
    EXPECT_EQ(CountOf(kIronSword), 1) << "declined";
}

TEST_F(BagPanelTest, MultipleDecomposeTakesTheSelectedUnwornPiecesOnly) {
    StartWithBag({Piece(kApprenticeSword, 50, true), Piece(kIronSword, 40), Piece(kLeatherHood, 30),
                  Piece(kOakStaff, 20), Material(kIronOre, 5)});
    OpenBag();
    Press(std::string(kBag) + "Items/Tabs/MultipleDecomposeBtn");
    platform::GameObject& tiles = *Bag().decomposeParent;
    std::vector<std::string> offered;
    // The worn sword and the ore must be missing here, and the rest is sorted by power: 40, 30,
    // 20.
    for (auto* slot : tiles.GetComponentsInChildren<ItemSlot>()) {
        offered.push_back(slot->text_Name->text);
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"铁剑", "皮质兜帽", "橡木法杖"}));

    Press(std::string(kDecomposeWindow) + "DecomposeBtn");
    EXPECT_TRUE(OpenConfirmations().empty()) << "nothing selected, nothing asked";

    ClickTile(SlotOf("铁剑", tiles));
    ClickTile(SlotOf("铁剑", tiles));
    EXPECT_TRUE(Bag().decomposeItem_List.empty()) << "a second click deselects";
    // Pressing twice shows that select-all only adds what is not yet selected. It neither toggles
    // like a tile click nor lists a piece twice.
    for (int press = 0; press < 2; ++press) {
        Press(std::string(kDecomposeWindow) + "AllSelectBtn");
    }
    EXPECT_EQ(Bag().decomposeItem_List.size(), 3U) << "select-all twice selects each once";

    Press(std::string(kDecomposeWindow) + "DecomposeBtn");
    EXPECT_EQ(OpenConfirmations(), std::vector<std::string>{BagPanel::decomposeQuestion});
    Answer("CancelBtn");
    EXPECT_EQ(CountOf(kIronSword), 1);
    // No tile is selected again after the refusal, so this also shows that cancelling keeps the
    // selection.
    Press(std::string(kDecomposeWindow) + "DecomposeBtn");
    Answer("ConfirmBtn");
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"学徒短剑", "精钢锭", "粗糙兽皮", "铁矿石"}));
    // 5 ore were there, the iron sword yields 4, and the other two pieces yield 2 together. The
    // ingot and the hide are new entries, so the bag ends with four tiles.
    EXPECT_EQ(CountOf(kIronOre), 5 + 4 + 2);
    EXPECT_EQ(CountOf(kRoughHide), 2);
    EXPECT_NE(std::find(VisibleTips().begin(), VisibleTips().end(), BagPanel::decomposedTip),
              VisibleTips().end());
    EXPECT_TRUE(Bag().decomposeItem_List.empty());
    EXPECT_EQ(Bag().decomposePanel->anchoredPosition, (platform::Vector2{0, 0}))
        << "the panel stays open";
    EXPECT_TRUE(tiles.GetComponentsInChildren<ItemSlot>().empty()) << "their tiles are hidden";
}

TEST_F(BagPanelTest, AutoEquipWearsTheStrongestPieces) {
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<ItemSave>> bag;
        std::vector<std::string> hands;  // main hand, off hand
    };
    // Both hands are judged by their sum. Two swords give 50 + 40 = 90, which beats a staff of 80
    // but loses the tie against one of 90. In the last case the shield is stronger, 70 against 30,
    // and still goes to the off hand because the sword belongs in the main hand.
    const std::vector<Case> cases{
        {"two swords beat a weaker staff",
         {Piece(kApprenticeSword, 50), Piece(kIronSword, 40), Piece(kOakStaff, 80)},
         {"学徒短剑", "铁剑"}},
        {"a staff as strong as both swords wins",
         {Piece(kApprenticeSword, 50), Piece(kIronSword, 40), Piece(kOakStaff, 90)},
         {"橡木法杖", ""}},
        {"a sword with a stronger shield",
         {Piece(kApprenticeSword, 30), Piece(kWoodenBuckler, 70)},
         {"学徒短剑", "木制圆盾"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWithBag(c.bag);
        OpenBag();
        Press(std::string(kBag) + "Equipment/AutoEquipBtn");
        EXPECT_EQ((std::vector<std::string>{WornName(0), WornName(1)}), c.hands);
        runner.Quit();
    }
}

TEST_F(BagPanelTest, PiecesPutOnByAutoEquipLoseTheirNewMarkAndTheRestKeepIt) {
    auto strong = Piece(kIronSword, 150);
    auto weak = Piece(kApprenticeSword, 10);
    auto hood = Piece(kLeatherHood, 30);
    for (const auto& piece : {strong, weak, hood}) {
        piece->isNew = true;
    }
    // A second, weaker sword of the same name stays in the bag, because 150 and 10 already fill
    // both hands. Its mark must survive, so the mark has to be cleared per piece and not per item
    // id.
    auto third = Piece(kApprenticeSword, 5);
    third->isNew = true;
    StartWithBag({strong, weak, third, hood});
    OpenBag();
    Press(std::string(kBag) + "Equipment/AutoEquipBtn");
    ASSERT_EQ((std::vector<std::string>{WornName(0), WornName(1), WornName(2)}),
              (std::vector<std::string>{"铁剑", "学徒短剑", "皮质兜帽"}));
    EXPECT_FALSE(BagSlot("铁剑").redDot->activeSelf());
    EXPECT_FALSE(BagSlot("皮质兜帽").redDot->activeSelf());
    std::vector<bool> swordMarks;
    // BagSlot would return only the first of the two equally named tiles, so the marks are
    // collected by hand in tile order.
    for (auto* slot : Bag().transformParent->GetComponentsInChildren<ItemSlot>()) {
        if (slot->GetItem() && slot->GetItem()->itemType->Name == "学徒短剑") {
            swordMarks.push_back(slot->redDot->activeSelf());
        }
    }
    EXPECT_EQ(swordMarks, (std::vector<bool>{false, true}))
        << "the worn one first, then the one left";
}

TEST_F(BagPanelTest, AutoEquipWithNothingBetterChangesNothingButShowsThePower) {
    // The worn hands total 50 + 40 = 90, more than the staff's 80, and the spare sword's 20 is
    // below both, so the best choice is what is worn already.
    StartWithBag({Piece(kApprenticeSword, 50, true), Piece(kWoodenBuckler, 40, true),
                  Piece(kLeatherHood, 30, true), Piece(kIronSword, 20), Piece(kOakStaff, 80)});
    OpenBag();
    int changes = 0;
    // Counts the hero's change events, which catches pieces being taken off and put back on even
    // though the final outfit would look the same.
    auto counting = Hero().OnCharacterEquipmetChanged.Subscribe([&](std::int32_t) { ++changes; });
    const std::int64_t power = PowerManager::instance->power;
    Press(std::string(kBag) + "Equipment/AutoEquipBtn");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ((std::vector<std::string>{WornName(0), WornName(1), WornName(2)}),
              (std::vector<std::string>{"学徒短剑", "木制圆盾", "皮质兜帽"}));
    // The Tip components are fetched here because the color has to be checked along with the text.
    const auto tips =
        scene().Find("UI_Canvas/RemindPanel/TipPanel")->GetComponentsInChildren<Tip>();
    ASSERT_EQ(tips.size(), 1U);
    EXPECT_EQ(tips[0]->content->text, "战力" + std::to_string(power));
    EXPECT_EQ(tips[0]->content->color, platform::Color::Green()) << "unchanged counts as up";
}

TEST_F(BagPanelTest, AWornPieceIsStillWornAfterARestart) {
    StartWithBag({Piece(kIronSword, 40)});
    OpenBag();
    ClickTile("铁剑");
    Press(std::string(kItemWindow) + "UseBtn");
    RestartGame();
    // Two things are checked apart: the stored record carries the worn mark, and the new start
    // acts on it by filling the main hand.
    EXPECT_TRUE(StoredRecord().itemSave_List.front()->isEquiped);
    EXPECT_EQ(WornName(CharacterEquipmet::MainHand), "铁剑");
    OpenBag();
    EXPECT_TRUE(BagSlot("铁剑").isEquip->activeSelf());
}

TEST_F(BagPanelTest, LeavingTheBagClosesItsWardrobeAndItemPanel) {
    StartWithBag({Piece(kIronSword, 40)});
    OpenBag();
    ASSERT_TRUE(Bag().appearance_Panel) << "the wardrobe is found by its tag";
    // The reference stays in use after the screen is left, so the wardrobe must be moved away and
    // not destroyed.
    const platform::RectTransform& wardrobe = *Bag().appearance_Panel->pos;
    Press(std::string(kBag) + "Items/Tabs/AppearanceBtn");
    EXPECT_EQ(wardrobe.anchoredPosition, (platform::Vector2{0, 0}));
    Press("UI_Canvas/ButtonPanel/MiddleButtons/HomeBtn");
    EXPECT_EQ(wardrobe.anchoredPosition, Settings::ui_init_pos);

    OpenBag();
    ClickTile("铁剑");
    ASSERT_TRUE(PanelOpen());
    // The way out differs from the one used above, so closing must depend on leaving the bag and
    // not on the home button.
    Press("UI_Canvas/ButtonPanel/MiddleButtons/AdventureBtn");
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(Panel().use_Btn->interactable);
}

// Starts each test with 81 tiles, more than the view can hold, and with the bag already open.
class BagScrollTest : public BagPanelTest {
protected:
    void SetUp() override {
        BagPanelTest::SetUp();
        std::vector<std::shared_ptr<ItemSave>> items;
        for (int i = 0; i < 80; ++i) {
            items.push_back(Piece(kApprenticeSword, 10));
        }
        // The name is unique among the tiles, so BagSlot finds exactly this one, and power 1 sorts
        // it behind the eighty swords of power 10.
        items.push_back(Piece(kIronSword, 1));  // weakest: the last tile
        StartWithBag(items);
        OpenBag();
    }
    platform::ScrollRect& View() const {
        return *scene()
                    .Find(std::string(kBag) + "Items/Scroll/View")
                    ->GetComponent<platform::ScrollRect>();
    }
    // Gives the rectangle in window pixels, the coordinates the pointer functions take. The path
    // must exist and have a rectangle, because both results are used unchecked.
    platform::PixelRect WindowRectOf(const std::string& path) const {
        return *platform::RectLayout::WindowRect(*scene().Find(path), platform::Screen::width,
                                                 platform::Screen::height);
    }
    platform::Vector2 ViewCentre() const {
        const auto rect = WindowRectOf(std::string(kBag) + "Items/Scroll/View");
        return {rect.x + rect.w / 2, rect.y + rect.h / 2};
    }
    // WhyNotClickable returns a reason or nothing, so having no reason means a click would reach
    // the tile. This covers clipping by the view, which an active flag would not show.
    bool LastTileClickable() const {
        return !platform::WhyNotClickable(
                    *BagSlot("铁剑").gameObject().GetComponent<platform::Button>())
                    .has_value();
    }
};

TEST_F(BagScrollTest, TheWheelBringsTheLastTileIntoViewAndBack) {
    EXPECT_FALSE(LastTileClickable()) << "below the view, clipped";
    EXPECT_GT(View().maxOffset(), 0);
    // Forty notches are more than the list needs, so the offset must stop exactly at its maximum.
    // The single step of 1000 back tests the same limit at 0.
    for (int notch = 0; notch < 40; ++notch) {
        ASSERT_TRUE(platform::UiInput::Wheel(ViewCentre(), -1));
    }
    runner.RunFrames(1);
    EXPECT_EQ(View().offset(), View().maxOffset());
    ASSERT_TRUE(LastTileClickable());
    ClickTile("铁剑");
    EXPECT_TRUE(PanelOpen());
    Press(std::string(kItemWindow) + "CloseBtn");
    platform::UiInput::Wheel(ViewCentre(), 1000);
    EXPECT_EQ(View().offset(), 0);
}

TEST_F(BagScrollTest, ADragScrollsWithoutClickingTheTileItStartedOn) {
    const platform::Vector2 from = ViewCentre();
    platform::UiInput::PointerDown(from);
    // The pointer moves up in steps of 20 pixels, from the starting point to 280 above it, and the
    // release adds the last 20. Many small moves make this a drag and not one jump.
    for (float y = from.y; y > from.y - 300; y -= 20) {
        platform::UiInput::PointerMove({from.x, y});
    }
    platform::UiInput::PointerUp({from.x, from.y - 300});
    runner.RunFrames(1);
    EXPECT_FALSE(PanelOpen()) << "a drag is no click";
    // Pointer distances are window pixels while the offset uses a layout 1080 units high, hence
    // the factor: in a window 720 pixels high, 300 pixels would be 450 units. The tolerance equals
    // one step of the drag.
    EXPECT_NEAR(View().offset(), 300 * 1080.0f / platform::Screen::height, 20);
}

TEST_F(BagScrollTest, TheScrollBarJumpsToWhereItIsPressed) {
    const auto bar = WindowRectOf(std::string(kBag) + "Items/Scroll/Scrollbar");
    // y + h would lie just outside the bar, so the press goes one pixel higher, at the bar's lower
    // end. Press and release share one point, so the jump comes from the press alone and not from
    // dragging.
    platform::UiInput::PointerDown({bar.x + bar.w / 2, bar.y + bar.h - 1});
    platform::UiInput::PointerUp({bar.x + bar.w / 2, bar.y + bar.h - 1});
    runner.RunFrames(1);
    EXPECT_EQ(View().offset(), View().maxOffset());
    EXPECT_TRUE(LastTileClickable());
}

}  // namespace
