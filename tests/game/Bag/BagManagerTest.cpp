/*
 * Checks how the bag takes in, limits, breaks down and saves items, by calling BagManager in a
 * started game and reading its item list, stored records and the messages on screen. Materials
 * grow one stack, while equipment becomes separate pieces that count towards the limit of 200.
 * Content rows can be replaced through UseDataBase, which has to happen before the start that
 * should load them. The later tests cover saves that refer to content which is gone or broken.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Bag/BagManager.h"
#include "Json/JsonUse.h"
#include "Json/SaveJson.h"
#include "Managers/GameManager.h"
#include "game/GameSceneFixture.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIronOre = 101000001;          // a material
constexpr std::int32_t kApprenticeSword = 101100501;  // yields 2 iron ore
constexpr std::int32_t kBareSword = 101100901;        // yields nothing
constexpr std::int32_t kOreSword = 101100902;         // yields 3 iron ore
constexpr std::int32_t kGoneItem = 101100903;         // in no shipped content

const std::string kBagFull = "背包物品已达200数量上限，溢出装备已分解。";
const std::string kBagAlmostFull = "背包物品即将达到200数量上限";

// Price is the field that holds what a row yields when decomposed, as id>count pairs separated by
// semicolons. An empty text means no yield.
platform::Json SwordRow(std::int32_t id, const std::string& name, const std::string& price) {
    return platform::Json{{"ID", id},
                          {"Name", name},
                          {"Status", 1},
                          {"Type", 1},
                          {"AppearanceType", "Melee1H"},
                          {"Value", ""},
                          {"Price", price},
                          {"Path", "IronSword"},
                          {"Description", ""},
                          {"GetMethod", ""}};
}

class BagManagerTest : public testsupport::GameSceneFixture {
protected:
    BagManager& Bag() { return *BagManager::instance; }

    void Add(std::int32_t id, std::int32_t count, bool remind = false) {
        Bag().AddItem(std::make_shared<ItemSave>(id, count, 0, false, false), remind);
    }
    // Returns the first entry with this id, or null. That is enough for materials, which share one
    // stack; for equipment it finds one piece of possibly many, so CountOf gives no total for
    // swords.
    std::shared_ptr<Item> Stack(std::int32_t id) {
        for (const auto& item : Bag().item_List) {
            if (item->itemSave->ID == id) {
                return item;
            }
        }
        return nullptr;
    }
    std::int32_t CountOf(std::int32_t id) {
        const auto stack = Stack(id);
        return stack ? stack->itemSave->Count : 0;
    }
    // The rows are added before StartGame because the content is read at the start; added later,
    // they would be unknown ids.
    void StartWithTestSwords(const std::vector<platform::Json>& extraRows = {}) {
        auto content = ShippedDataBase();
        content["ItemDB"].push_back(SwordRow(kBareSword, "无价之剑", ""));
        content["ItemDB"].push_back(SwordRow(kOreSword, "三矿之剑", "101000001>3;102000001>1"));
        for (const auto& row : extraRows) {
            content["ItemDB"].push_back(row);
        }
        UseDataBase(content);
        StartGame();
    }
};

TEST_F(BagManagerTest, MaterialsStackAndEquipmentBecomesSeparatelyRolledPieces) {
    StartGame();
    int changes = 0;
    auto subscription = Bag().OnBagManagerChanged.Subscribe([&] { ++changes; });

    Add(kIronOre, 5, true);
    EXPECT_TRUE(Stack(kIronOre)->itemSave->isNew);
    Stack(kIronOre)->itemSave->isNew = false;  // looked at
    // Arrives with both flags set. The stack already in the bag keeps its own isNew, so merging
    // must add the count and leave that flag alone.
    const auto more = std::make_shared<ItemSave>(kIronOre, 5, 3, true, true);
    Bag().AddItem(more, true);
    EXPECT_EQ(CountOf(kIronOre), 10);
    EXPECT_FALSE(Stack(kIronOre)->itemSave->isNew) << "a stack that grew stays looked at";
    EXPECT_EQ(Bag().item_List.size(), 1u);

    Add(kApprenticeSword, 3, true);
    // One ore stack and three swords: a count of 3 turns into three entries of count 1.
    ASSERT_EQ(Bag().item_List.size(), 4u);
    std::set<const ItemSave*> records;
    for (const auto& item : Bag().item_List) {
        if (item->itemSave->ID != kApprenticeSword) {
            continue;
        }
        const ItemSave& piece = *item->itemSave;
        records.insert(&piece);
        EXPECT_EQ(piece.Count, 1);
        EXPECT_TRUE(piece.isNew);
        // A set drops repeats, so a size of four means that no kind was rolled twice on this
        // piece.
        const std::set<AttributeType> kinds(piece.AttributeType_Arr.begin(),
                                            piece.AttributeType_Arr.end());
        EXPECT_EQ(kinds.size(), 4u) << "four different rolled kinds";
        EXPECT_FALSE(kinds.contains(AttributeType::energySpeed));
        EXPECT_EQ(piece.MainAttributeTypes,
                  (std::vector<AttributeType>{AttributeType::attack, AttributeType::attack_per}));
    }
    EXPECT_EQ(records.size(), 3u) << "every piece has its own record";
    EXPECT_EQ(Bag().item_List.back()->itemSave->ID, kIronOre) << "equipment sorts first";
    // One notification per AddItem call, not per piece: two ore additions and one of three swords.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(VisibleGains(), (std::vector<std::string>{"X5", "X5", "X3"}));

    // Neither a zero count nor an id without a row may change the bag, and the two calls together
    // raise a single error.
    Add(kIronOre, 0, true);
    Add(101999998, 2, true);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(OpenErrors(), (std::vector<std::string>{"添加物品错误"}));
}

TEST_F(BagManagerTest, TheAdditionThatCrossesTwoHundredIsKeptWholeAndTheNextIsDecomposed) {
    StartGame();
    Add(kIronOre, 1);
    Add(kApprenticeSword, 198);
    ASSERT_EQ(Bag().item_List.size(), 199u);
    ASSERT_TRUE(OpenErrors().empty());

    // The limit is tested against the bag as it was before the addition. At 199 entries there is
    // still room, so all three pieces go in and the bag ends at 202. The next addition finds it
    // full and is broken down entirely.
    Add(kApprenticeSword, 3, true);
    EXPECT_EQ(Bag().item_List.size(), 202u);
    EXPECT_TRUE(OpenErrors().empty());
    EXPECT_EQ(CountOf(kIronOre), 1);
    EXPECT_EQ(OpenConfirmations(), (std::vector<std::string>{kBagAlmostFull}));

    Add(kApprenticeSword, 2, true);
    EXPECT_EQ(Bag().item_List.size(), 202u) << "a full bag takes no piece";
    EXPECT_EQ(OpenErrors(), (std::vector<std::string>{kBagFull}));
    EXPECT_EQ(CountOf(kIronOre), 1 + 2 * 2) << "two pieces of two ore each";
    const auto tips = VisibleTips();
    EXPECT_NE(std::find(tips.begin(), tips.end(), "[学徒短剑]X2已分解"), tips.end());
}

TEST_F(BagManagerTest, OneHugePaymentKeepsItsBoundOfPiecesAndSaturatesTheMaterials) {
    StartGame();
    // At most mostPiecesAtOnce pieces are built from one addition and the rest become ore. With
    // 1000 kept, 2147482647 remain, and at two ore each that is 4294965294, far beyond 32 bits, so
    // the count must stop at 2147483647 instead of wrapping.
    Add(kApprenticeSword, kMax32);
    EXPECT_EQ(Bag().item_List.size(), BagManager::mostPiecesAtOnce + 1u) << "and the ore stack";
    EXPECT_EQ(CountOf(kIronOre), kMax32) << "2 x (2^31 - 1001) ore stop at the 32-bit maximum";
    Add(kIronOre, 5);
    // A full stack must also stay at the maximum when a small amount is added; plain addition
    // would overflow here.
    EXPECT_EQ(CountOf(kIronOre), kMax32);
    EXPECT_EQ(OpenErrors(), (std::vector<std::string>{kBagFull}));
}

TEST_F(BagManagerTest, TheAlmostFullQuestionComesAtMostOnceAMinuteOfRealTime) {
    StartGame();
    Add(kApprenticeSword, 196);
    platform::Time::timeScale = 0;  // a paused battle must not hold the timer back

    Add(kApprenticeSword, 1);
    EXPECT_EQ(OpenConfirmations().size(), 1u);
    Add(kApprenticeSword, 1);
    // The first question starts a minute's wait. At 59 seconds a further piece stays silent; two
    // seconds more make 61, and the next piece asks again.
    runner.RunRealSeconds(59);
    Add(kApprenticeSword, 1);
    EXPECT_EQ(OpenConfirmations().size(), 1u) << "not again within the minute";

    runner.RunRealSeconds(2);
    Add(kApprenticeSword, 1);
    EXPECT_EQ(OpenConfirmations(), (std::vector<std::string>{kBagAlmostFull, kBagAlmostFull}));
    EXPECT_EQ(Bag().item_List.size(), 200u);
}

TEST_F(BagManagerTest, DecomposingYieldsTheRowsMaterialsPerUnit) {
    StartWithTestSwords();
    struct Case {
        const char* what;
        std::int32_t id;
        std::int32_t held;
        std::int32_t decomposed;
        bool worn;
        std::int32_t ore;
        const char* tip;
    };
    // A null tip marks a request that must be refused: a worn piece, more than is held, or nothing
    // at all. For the ore sword, 2 units at 3 ore each give 6.
    const std::vector<Case> cases{
        {"a piece without a yield", kBareSword, 1, 1, false, 0, "[无价之剑]X1已分解"},
        {"two units of three ore", kOreSword, 2, 2, false, 6, "[三矿之剑]X2已分解"},
        {"a worn piece", kApprenticeSword, 1, 1, true, 0, nullptr},
        {"more than held", kApprenticeSword, 1, 2, false, 0, nullptr},
        {"nothing", kApprenticeSword, 1, 0, false, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartGame();
        auto save = std::make_shared<ItemSave>(c.id, c.held, 0, c.worn, false);
        save->SetItemSave(*save, c.held, true, "Melee1H");
        // The entry is put into the list directly because AddItem would split two units into two
        // pieces, and the case of one entry holding two could not arise.
        Bag().item_List.push_back(
            std::make_shared<Item>(Bag().itemContext, Bag().GetItemDic().at(c.id), save));

        Bag().DecomposeItem(*Bag().item_List.back(), c.decomposed, true);
        EXPECT_EQ(CountOf(kIronOre), c.ore);
        const bool removed = c.tip != nullptr;
        // The entry must vanish exactly when a tip is expected; a refused request leaves the item,
        // the ore and the screen untouched.
        EXPECT_EQ(Stack(c.id) == nullptr, removed);
        EXPECT_EQ(VisibleTips(),
                  c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
    }
}

TEST_F(BagManagerTest, DecreasingPartOfAStackKeepsItAndTheLastUnitRemovesIt) {
    StartGame();
    Add(kIronOre, 5);
    Add(101000002, 1);
    int changes = 0;
    auto subscription = Bag().OnBagManagerChanged.Subscribe([&] { ++changes; });
    // This shared pointer keeps the item alive after the last unit takes it out of the list, so
    // the reference passed to DecreaseItem stays valid.
    auto ore = Stack(kIronOre);

    Bag().DecreaseItem(*ore, 6);
    // Subtracting -3 without a check would raise the stack from 5 to 8.
    Bag().DecreaseItem(*ore, -3);
    EXPECT_EQ(ore->itemSave->Count, 5) << "more than held, or a negative count, does nothing";
    Bag().DecreaseItem(*ore, 4);
    EXPECT_EQ(ore->itemSave->Count, 1);
    // Shrinking a stack raises no notification; only the removal of the entry does.
    EXPECT_EQ(changes, 0);
    Bag().DecreaseItem(*ore, 1);
    EXPECT_EQ(Stack(kIronOre), nullptr);
    EXPECT_EQ(changes, 1);
}

TEST_F(BagManagerTest, AnItemTheContentLacksIsKeptThroughSavesUntilItsRowReturns) {
    J_Data record;
    // The unknown id sits in the middle, so the item after it shows whether loading went on past
    // the gap.
    record.itemSave_List = {std::make_shared<ItemSave>(kIronOre, 4, 0, false, false),
                            std::make_shared<ItemSave>(kGoneItem, 1, 7, true, true),
                            std::make_shared<ItemSave>(101000002, 9, 0, false, false)};
    record.itemSave_List[1]->AttributeValue_Arr = {1.5f, 2.5f, 3.5f, 4.5f};
    // Taken as JSON before the game touches the record, so the later comparison covers its
    // serialized fields, the rolled values included.
    const platform::Json gone = *record.itemSave_List[1];
    JsonUse::StoreRecord(record);
    StartGame();
    runner.RunFrames(1);

    EXPECT_EQ(OpenErrors(), (std::vector<std::string>{"添加物品错误"})) << "once for the save";
    EXPECT_EQ(CountOf(kIronOre), 4);
    EXPECT_EQ(CountOf(101000002), 9) << "the items after the unknown one are built";
    int changes = 0;
    auto subscription = Bag().OnBagManagerChanged.Subscribe([&] { ++changes; });
    Add(kIronOre, 1);
    EXPECT_EQ(changes, 1) << "the bag is running";

    RestartGame();
    J_Data saved = StoredRecord();
    // An item that cannot be built is absent from the bag but must still be written back, or one
    // save without its row would lose it for good.
    ASSERT_EQ(saved.itemSave_List.size(), 3u);
    EXPECT_EQ(platform::Json(*saved.itemSave_List.back()), gone) << "unchanged, after the others";

    auto content = ShippedDataBase();
    content["ItemDB"].push_back(SwordRow(kGoneItem, "归来之剑", ""));
    UseDataBase(content);
    RestartGame();
    runner.RunFrames(1);
    EXPECT_TRUE(OpenErrors().empty());
    ASSERT_NE(Stack(kGoneItem), nullptr);
    // Level 7 comes from the old record, which shows that the piece was restored and not created
    // anew.
    EXPECT_EQ(Stack(kGoneItem)->itemSave->Level, 7);
    EXPECT_TRUE(Bag().item_List.front()->itemSave->isEquiped) << "worn pieces sort first";
}

TEST_F(BagManagerTest, APreviewIsBuiltOnlyForARowAndStaysOutOfTheBag) {
    StartGame();
    EXPECT_EQ(Bag().GetNewItem(101999998), nullptr);
    const auto preview = Bag().GetNewItem(kApprenticeSword);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->itemSave->Count, 0);
    EXPECT_EQ(preview->itemSave->Level, 0);
    // The yield is worked out even for a preview with count 0: one entry, for the iron ore named
    // in the sword's row.
    EXPECT_EQ(preview->decomposeItem_List.size(), 1u);
    EXPECT_TRUE(Bag().item_List.empty());
}

TEST_F(BagManagerTest, ARowListedTwiceStopsTheStartAndSavingWithIt) {
    StartGame();
    Add(kIronOre, 3);
    RestartGame();
    // The save is kept as its raw text, so any rewrite that alters it shows up, even one that
    // would still load.
    const std::string goodSave = platform::PlayerPrefs::GetString(JsonUse::saveKeyName);
    auto content = ShippedDataBase();
    content["ItemDB"].push_back(content["ItemDB"][0]);
    UseDataBase(content);
    RestartGame();
    runner.RunFrames(1);

    ASSERT_EQ(OpenErrors().size(), 1u);
    EXPECT_NE(OpenErrors()[0].find("BagManager"), std::string::npos) << OpenErrors()[0];
    // Saving is asked for explicitly after the failed start. Writing the half-loaded state now
    // would replace the three ore with whatever the bag holds.
    GameManager::instance->PlayerSave();
    EXPECT_EQ(platform::PlayerPrefs::GetString(JsonUse::saveKeyName), goodSave)
        << "the good save survives";
}

}  // namespace
