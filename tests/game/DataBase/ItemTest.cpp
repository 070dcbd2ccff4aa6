/*
 * Tests the saved record of an item and the Item built from it, without running a game.
 * SetItemSave copies a model record and, for equipment, sets main attributes by kind and rolls
 * four further ones; seeds make those rolls repeatable. Item then takes its yield, icon and power
 * from a context, which ItemFixture supplies with a table of rows and functions the tests replace.
 * The last test covers the order in which the inventory sorts items.
 */
#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <map>
#include <set>

#include "DataBase/Item.h"
#include "Static/ContentError.h"
#include "game/DataBase/FakeItemContext.h"
#include "platform/core/Random.h"

namespace {

// Type 1 makes the row equipment, which needs a kind; type 0 is a material and may leave the kind
// empty.
std::shared_ptr<const ItemType> Row(std::int32_t id, std::int32_t type, std::string kind = "",
                                    std::string price = "", std::string path = "") {
    auto row = std::make_shared<ItemType>();
    row->ID = id;
    row->Type = type;
    row->AppearanceType = std::move(kind);
    row->Price = std::move(price);
    row->Path = std::move(path);
    return row;
}

// The true passed before the kind is what asks for attributes: main ones from kind and level, and
// rolled ones from the random generator. Seed the generator first when the outcome must repeat.
ItemSave Piece(std::int32_t level, const std::string& kind) {
    ItemSave piece;
    piece.SetItemSave(ItemSave(101, 1, level, false, true), 1, true, kind);
    return piece;
}

// An inventory table and the other manager seams.
class ItemFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Reads the table at the time of the query, so rows added later in a test are found too.
        context_.findItemType = [this](std::int32_t id) -> std::shared_ptr<const ItemType> {
            const auto found = rows_.find(id);
            return found == rows_.end() ? nullptr : found->second;
        };
        Add(Row(101000001, 0, "", "", "iron"));
        Add(Row(101000002, 0));
        // This row exists although its id lies outside the material range, so a price that skips
        // it does so because of the id and not for lack of a row.
        Add(Row(102000007, 0));
    }
    void TearDown() override { platform::Random::Reseed(); }
    // The key is read before the pointer moves, because std::move is only a cast and the move
    // itself happens in the assignment. A row with the same id is replaced.
    void Add(std::shared_ptr<const ItemType> row) { rows_[row->ID] = std::move(row); }

    std::map<std::int32_t, std::shared_ptr<const ItemType>> rows_;
    FakeItemContext context_;
};

}  // namespace

TEST(ItemSaveTest, NewRecordsHaveFourRolledAndTwoMainSlotsOfZeros) {
    // Covers both constructors: the slots must have their full length even before anything is
    // rolled.
    for (const ItemSave& save : {ItemSave(), ItemSave(7, 3, 2, true, true)}) {
        EXPECT_EQ(save.AttributeType_Arr, std::vector<AttributeType>(4, AttributeType::attack));
        EXPECT_EQ(save.AttributeValue_Arr, std::vector<float>(4, 0.0f));
        EXPECT_EQ(save.MainAttributeTypes, std::vector<AttributeType>(2, AttributeType::attack));
        EXPECT_EQ(save.MainAttributeValues, std::vector<float>(2, 0.0f));
    }
    const ItemSave save(7, 3, 2, true, false);
    EXPECT_EQ(save.ID, 7);
    EXPECT_EQ(save.Count, 3);
    EXPECT_EQ(save.Level, 2);
    EXPECT_TRUE(save.isEquiped);
    EXPECT_FALSE(save.isNew);
}

// At level 3, Melee2H, Staff and Bow get exactly twice the values of Melee1H: 260 and 20 against
// 130 and 10. Belt, Cape and an empty kind have no main attributes and keep the zeros of a new
// record.
TEST(ItemSaveTest, MainAttributesFollowTheKindAndLevel) {
    using A = AttributeType;
    const struct {
        const char* kind;
        A first;
        float firstValue;
        A second;
        float secondValue;
    } cases[] = {
        {"Helmet", A::hp, 1300, A::defence, 130},
        {"Armor", A::hp, 1300, A::defence, 130},
        {"Gloves", A::hp, 1300, A::hit, 130},
        {"Boots", A::hp, 1300, A::dodge, 130},
        {"Shield", A::defence, 130, A::defence_per, 10},
        {"Melee1H", A::attack, 130, A::attack_per, 10},
        {"Melee2H", A::attack, 260, A::attack_per, 20},
        {"Staff", A::attack, 260, A::attack_per, 20},
        {"Bow", A::attack, 260, A::attack_per, 20},
        {"Belt", A::attack, 0, A::attack, 0},
        {"Cape", A::attack, 0, A::attack, 0},
        {"", A::attack, 0, A::attack, 0},
    };
    for (const auto& c : cases) {
        const ItemSave piece = Piece(3, c.kind);
        EXPECT_EQ(piece.MainAttributeTypes, (std::vector<A>{c.first, c.second})) << c.kind;
        EXPECT_EQ(piece.MainAttributeValues, (std::vector<float>{c.firstValue, c.secondValue}))
            << c.kind;
    }
}

TEST(ItemSaveTest, CopiesTheModelAndKeepsAttributesOfNormalItems) {
    ItemSave stack;
    // Values that a roll or a reset would visibly change, so their survival shows that normal
    // items are left alone.
    stack.AttributeValue_Arr = {9, 9, 9, 9};
    // The count of 12 comes from the second argument and not from the model's 1. With the flag
    // false the kind is not looked at, so a text that names no kind does no harm.
    stack.SetItemSave(ItemSave(101000001, 1, 0, true, true), 12, false, "not read");
    EXPECT_EQ(stack.ID, 101000001);
    EXPECT_EQ(stack.Count, 12);
    EXPECT_TRUE(stack.isEquiped);
    EXPECT_TRUE(stack.isNew);
    EXPECT_EQ(stack.AttributeValue_Arr, (std::vector<float>{9, 9, 9, 9}));
    ItemSave piece;
    // With the flag true the kind is read, and an unknown one throws.
    EXPECT_THROW(piece.SetItemSave(ItemSave(), 1, true, "Sword"), ContentError);
}

TEST(ItemSaveTest, RollGivesFourDifferentKindsInTheirRanges) {
    struct Case {
        const char* kind;
        std::int32_t level;
        // Two-handed kinds roll double, so both ends of a range are multiplied by this. A level 4
        // Staff may roll hp from 1 * 2 = 2 up to 4 * 100 * 2 = 800.
        float factor;
    };
    for (const Case c : {Case{"Helmet", 5, 1}, Case{"Melee1H", 2, 1}, Case{"Staff", 4, 2},
                         Case{"Bow", 1, 2}, Case{"Melee2H", 7, 2}, Case{"Belt", 3, 1}}) {
        for (std::uint32_t seed = 0; seed < 300; ++seed) {
            // Seeding each round makes a failure repeatable from the seed printed with it.
            platform::Random::Seed(seed);
            const ItemSave piece = Piece(c.level, c.kind);
            // A set drops repeated kinds, so a size of 4 means that the four slots all differ.
            const std::set<AttributeType> kinds(piece.AttributeType_Arr.begin(),
                                                piece.AttributeType_Arr.end());
            ASSERT_EQ(kinds.size(), 4u) << c.kind << " seed " << seed;
            ASSERT_EQ(kinds.count(AttributeType::energySpeed), 0u);
            for (std::size_t i = 0; i < 4; ++i) {
                const AttributeType type = piece.AttributeType_Arr[i];
                const float level = static_cast<float>(c.level);
                // The cap for percent kinds, which do not grow with level. The branches below
                // replace it for hp, for critical with its lower cap of 5, and for the flat kinds
                // that scale with level.
                float max = 10;
                if (type == AttributeType::hp) {
                    max = level * 100;
                } else if (type == AttributeType::critical) {
                    max = 5;
                } else if (!IsPercentAttribute(type)) {
                    max = level * 10;
                }
                const float value = piece.AttributeValue_Arr[i];
                ASSERT_GE(value, 1 * c.factor) << c.kind << " " << AttributeTypeName(type);
                ASSERT_LE(value, max * c.factor) << c.kind << " " << AttributeTypeName(type);
            }
        }
    }
}

TEST(ItemSaveTest, RollReachesEveryKindButEnergySpeed) {
    std::set<AttributeType> seen;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        platform::Random::Seed(seed);
        const ItemSave piece = Piece(1, "Helmet");
        seen.insert(piece.AttributeType_Arr.begin(), piece.AttributeType_Arr.end());
    }
    // Ten kinds have to turn up within 200 seeds of four slots each. A kind that could no longer
    // be rolled would lower the count.
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_EQ(seen.count(AttributeType::energySpeed), 0u);
}

// At level 0 the upper end of a level-scaled kind is 0 * 10 = 0, below the usual lower end of 1,
// so its values fall between 0 and 1. The other kinds keep their lower end of 1.
TEST(ItemSaveTest, LevelZeroRollsLevelScaledKindsBetweenZeroAndOne) {
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        platform::Random::Seed(seed);
        const ItemSave piece = Piece(0, "Gloves");
        for (std::size_t i = 0; i < 4; ++i) {
            const AttributeType type = piece.AttributeType_Arr[i];
            const float value = piece.AttributeValue_Arr[i];
            const bool levelScaled = type == AttributeType::attack ||
                                     type == AttributeType::defence || type == AttributeType::hp ||
                                     type == AttributeType::hit || type == AttributeType::dodge;
            ASSERT_GE(value, levelScaled ? 0.0f : 1.0f);
            ASSERT_LE(value, levelScaled ? 1.0f : 10.0f);
        }
    }
}

// An entry is skipped when its id is outside the material range or has no row, while the entries
// around it still count. Numbers may carry spaces or a plus sign: " 4 " gives 4 and "+2" gives 2.
TEST_F(ItemFixture, PriceYieldsKnownMaterialsAndSkipsTheRest) {
    const struct {
        const char* price;
        std::vector<std::pair<std::int32_t, std::int32_t>> yield;
    } cases[] = {
        {"", {}},
        {"101000001>3;102000007>5", {{101000001, 3}}},
        {"101000001>3;101000002>1", {{101000001, 3}, {101000002, 1}}},
        {"101999999>2;101000002> 4 ", {{101000002, 4}}},  // known range, unknown row
        {"100999999>2;0>1;101000001>+2", {{101000001, 2}}},
    };
    for (const auto& c : cases) {
        const Item piece(context_, Row(101, 1, "Helmet", c.price), std::make_shared<ItemSave>());
        std::vector<std::pair<std::int32_t, std::int32_t>> yield;
        for (const auto& material : piece.decomposeItem_List) {
            // Collected in the order of the price text, so the comparison below checks the order
            // as well as ids and counts.
            yield.emplace_back(material->itemSave->ID, material->itemSave->Count);
            EXPECT_EQ(material->itemSave->Level, 0);
            EXPECT_FALSE(material->itemSave->isEquiped);
            EXPECT_FALSE(material->itemSave->isNew);
        }
        EXPECT_EQ(yield, c.yield) << c.price;
    }
}

// A wholly empty price means no yield, but an empty entry between, before or after semicolons is
// an error. So is an entry without exactly one id and one count around a single > sign.
TEST_F(ItemFixture, MalformedPriceStopsWithTheRowAndField) {
    for (const char* price : {";", "101000001>3;", ";101000001>3", "101000001>3;;101000002>1",
                              "101000001", "101000001>x", "x>3", "101000001>3>4", ">3"}) {
        try {
            const Item piece(context_, Row(555, 1, "Helmet", price), std::make_shared<ItemSave>());
            ADD_FAILURE() << "accepted " << price;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.list, "ItemDB");
            // The row in the error is the piece's own id, not that of a material named in the
            // price.
            EXPECT_EQ(error.row, "555");
            EXPECT_EQ(error.field, "Price");
        }
    }
}

// The row is equipment that yields itself, so previews that built their own yields would never
// come to an end. A preview's list therefore stays empty.
TEST_F(ItemFixture, PriceNamingItsOwnRowBuildsOnePreviewLevel) {
    Add(Row(101000050, 1, "Helmet", "101000050>1"));
    const Item piece(context_, rows_.at(101000050), std::make_shared<ItemSave>());
    ASSERT_EQ(piece.decomposeItem_List.size(), 1u);
    EXPECT_TRUE(piece.decomposeItem_List[0]->decomposeItem_List.empty());
}

TEST_F(ItemFixture, EquipmentMustNameItsKind) {
    // Kinds are matched exactly, including upper and lower case: "helmet" is refused although
    // "Helmet" is a kind.
    for (const char* kind : {"", "Sword", "helmet"}) {
        EXPECT_THROW(Item(context_, Row(1, 1, kind), std::make_shared<ItemSave>()), ContentError)
            << kind;
    }
    const Item material(context_, Row(2, 0, ""), std::make_shared<ItemSave>());
    EXPECT_EQ(material.appearanceEnum, AppearanceEnum::None);
    EXPECT_EQ(material.power, 0);
}

TEST_F(ItemFixture, IconsComeFromTheRigForEquipmentAndFromResourcesForMaterials) {
    std::vector<std::string> asked;
    context_.findRigIcon = [&](const std::string& name, const std::string& idPart) {
        // Name and part are joined into one text, so a single list records the queries to the rig
        // and to resources in the order they come.
        asked.push_back(name + idPart);
        return SpriteRef{};
    };
    context_.loadSprite = [&](const std::string& path) {
        asked.push_back(path);
        return SpriteRef{};
    };
    // Staff asks for the same rig part as Melee1H, although its attributes are those of a
    // two-handed weapon.
    for (const char* kind : {"Melee1H", "Staff", "Melee2H", "Bow", "Helmet"}) {
        const Item piece(context_, Row(1, 1, kind, "", "Icon7"), std::make_shared<ItemSave>());
        EXPECT_EQ(piece.icon, nullptr);
    }
    const Item material(context_, Row(2, 0, "", "", "ore"), std::make_shared<ItemSave>());
    // Type 2 is neither equipment nor material and asks for no icon at all, which is why seven
    // items leave only six entries.
    const Item other(context_, Row(3, 2, "", "", "odd"), std::make_shared<ItemSave>());
    EXPECT_EQ(asked, (std::vector<std::string>{"Icon7.MeleeWeapon1H.", "Icon7.MeleeWeapon1H.",
                                               "Icon7.MeleeWeapon2H.", "Icon7.Bow.",
                                               "Icon7.Helmet.", "Icon/Item/ore"}));
}

TEST_F(ItemFixture, PowerSumsMainThenRolledAttributes) {
    std::vector<AttributeType> order;
    context_.powerValueCal = [&](AttributeType type, float value) {
        order.push_back(type);
        return static_cast<std::int64_t>(value);
    };
    auto save = std::make_shared<ItemSave>();
    save->MainAttributeTypes = {AttributeType::hp, AttributeType::defence};
    save->MainAttributeValues = {1300, 130};
    save->AttributeType_Arr = {AttributeType::hit, AttributeType::dodge, AttributeType::critical};
    // Three kinds stand against four values, so the 99 has no kind and must not be counted. The
    // sum is 1300 + 130 + 5 + 6 + 2 = 1443, from five queries.
    save->AttributeValue_Arr = {5, 6, 2, 99};  // a saved record may have uneven lengths
    Item piece(context_, Row(1, 1, "Helmet"), save);
    EXPECT_EQ(piece.power, 1300 + 130 + 5 + 6 + 2);
    EXPECT_EQ(order.size(), 5u);
    // The piece shares this record, so the change reaches it, but the power is only brought up to
    // date by PowerCal. What remains is 5 + 6 + 2 = 13.
    save->MainAttributeValues = {0, 0};
    piece.PowerCal();
    EXPECT_EQ(piece.power, 13);

    // Worth that no sum can hold stops at the largest power instead of wrapping negative.
    context_.powerValueCal = [](AttributeType, float) {
        // Two such values still fit, reaching one below the maximum; the third of the five would
        // overflow a plain sum.
        return std::numeric_limits<std::int64_t>::max() / 2;
    };
    piece.PowerCal();
    EXPECT_EQ(piece.power, std::numeric_limits<std::int64_t>::max());
}

// Worn pieces come before unworn ones even with less power: the first has 1 and the second 900.
// After that the higher power, level and id go first, then new before seen, then the larger count.
TEST_F(ItemFixture, InventoryOrderDecidesAtTheFirstDifferentKey) {
    auto make = [this](std::int32_t type, bool worn, std::int64_t power, std::int32_t level,
                       std::int32_t id, bool isNew, std::int32_t count) {
        auto item =
            std::make_shared<Item>(context_, Row(id, type, type == 1 ? "Belt" : ""),
                                   std::make_shared<ItemSave>(id, count, level, worn, isNew));
        // Set directly, because the context has no power function here and would leave each item
        // at zero.
        item->power = power;
        return item;
    };
    // Listed in the expected order: each one differs from the next at one key.
    std::vector<std::shared_ptr<Item>> expected = {
        make(1, true, 1, 1, 1, false, 1),    make(1, false, 900, 9, 9, true, 9),
        make(1, false, 800, 9, 9, true, 9),  make(1, false, 800, 8, 9, true, 9),
        make(1, false, 800, 8, 8, true, 9),  make(1, false, 800, 8, 8, false, 9),
        make(1, false, 800, 8, 8, false, 1), make(0, false, 0, 0, 5, true, 1),
        make(0, false, 0, 0, 5, false, 20),  make(0, false, 0, 0, 5, false, 3),
    };
    for (std::size_t i = 0; i + 1 < expected.size(); ++i) {
        // Both directions are checked, since std::sort needs a comparison that gives opposite
        // signs when its sides are swapped.
        EXPECT_LT(expected[i]->CompareTo(*expected[i + 1]), 0) << i;
        EXPECT_GT(expected[i + 1]->CompareTo(*expected[i]), 0) << i;
    }
    // A separate item with equal keys compares as 0, so identity plays no part in the order.
    EXPECT_EQ(expected[3]->CompareTo(*make(1, false, 800, 8, 9, true, 9)), 0);
    auto sorted = expected;
    // Starting from the reverse order makes the sort move the items instead of finding them
    // already in place.
    std::reverse(sorted.begin(), sorted.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    EXPECT_EQ(sorted, expected);
}
