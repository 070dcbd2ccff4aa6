/*
 * Checks how upgrade texts and level prices become attributes and costs for professions and
 * companions. Rows built by small helpers go into Profession and Companion together with a save,
 * and the constructors parse the row and compute the attributes from the save's level. Prices are
 * parsed into a list of levels, and NextLevelCost interpolates between two neighbours of that
 * list. Tests that need item costs use a fixture whose context knows three item ids; the others
 * pass a null context.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "DataBase/Companion.h"
#include "DataBase/Item.h"
#include "DataBase/Profession.h"
#include "Static/ContentError.h"
#include "game/DataBase/FakeItemContext.h"

namespace {

using Amounts = std::vector<std::int64_t>;

// The id 3001 is what the test of rejected upgrades later expects to find in ContentError::row.
std::shared_ptr<ProfessionType> ProfessionRow(std::string upgrade, std::string price) {
    auto row = std::make_shared<ProfessionType>();
    row->ID = 3001;
    row->MaxLevel = 20;
    row->Upgrade = std::move(upgrade);
    row->UpgradePrice = std::move(price);
    return row;
}

std::shared_ptr<CompanionType> CompanionRow(std::string upgrade, std::string price = "") {
    auto row = std::make_shared<CompanionType>();
    row->ID = 4001;
    row->Upgrade = std::move(upgrade);
    row->UpgradePrice = std::move(price);
    return row;
}

// Returns the three currency amounts, or nothing where no next level can be priced. It also checks
// that an interpolated cost has level 0 and no items, even when the price level it starts from
// lists some.
std::optional<Amounts> CostAt(const std::vector<UpgradePrice>& levels, std::int32_t level) {
    const auto cost = UpgradePrice::NextLevelCost(levels, level);
    if (!cost) {
        return std::nullopt;
    }
    EXPECT_EQ(cost->level, 0);
    EXPECT_TRUE(cost->itemPrice_List.empty());
    return cost->countPrice;
}

// Item costs look rows up in the inventory's table; this one knows a few materials.
class PriceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        context_.findItemType = [](std::int32_t id) -> std::shared_ptr<const ItemType> {
            // An unknown id yields null, which is how the tests reach the case of a price key that
            // is no item.
            if (id != 101000001 && id != 3 && id != 4) {
                return nullptr;
            }
            auto row = std::make_shared<ItemType>();
            row->ID = id;
            return row;
        };
    }

    FakeItemContext context_;
};

// Levels are separated by ';' and written as level:key>amount/key>amount. Keys 0, 1 and 2 are
// positions in countPrice and other keys are item ids, so level 10 costs 1100 of key 0, 3000 of
// key 2 and two of item 101000001.
const std::string examplePrice = "0:0>100/2>500;10:0>1100/2>3000/101000001>2;20:0>3100/2>8000";

}  // namespace

TEST_F(PriceFixture, WorkedProfessionExample) {
    auto save = std::make_shared<ProfessionSave>();
    save->Level = 7;
    const Profession profession(ProfessionRow("attack>12/defence>5/hp>80/critical>1", examplePrice),
                                save, context_);
    AttributeVector upgrade{};
    At(upgrade, AttributeType::attack) = 12;
    At(upgrade, AttributeType::defence) = 5;
    At(upgrade, AttributeType::hp) = 80;
    At(upgrade, AttributeType::critical) = 1;
    EXPECT_EQ(profession.upgradeAttribute_List, upgrade);
    // The attributes are the upgrade values times the save's level: 12 * 7 = 84 for attack and 80
    // * 7 = 560 for hp.
    AttributeVector atSeven{};
    At(atSeven, AttributeType::attack) = 84;
    At(atSeven, AttributeType::defence) = 35;
    At(atSeven, AttributeType::hp) = 560;
    At(atSeven, AttributeType::critical) = 7;
    EXPECT_EQ(profession.attribute_List, atSeven);

    const auto& levels = profession.upgradePrice_List;
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[1].level, 10);
    EXPECT_EQ(levels[1].countPrice, (Amounts{1100, 0, 3000}));
    ASSERT_EQ(levels[1].itemPrice_List.size(), 1u);
    EXPECT_EQ(levels[1].itemPrice_List[0]->itemSave->ID, 101000001);
    EXPECT_EQ(levels[1].itemPrice_List[0]->itemSave->Count, 2);

    // Between two price levels the amounts lie on a straight line. Level 5 is halfway from 0 to
    // 10, so key 0 gives 100 + 1000 * 5 / 10 = 600 and key 2 gives 500 + 2500 * 5 / 10 = 1750.
    // Level 19 uses the second stretch: 1100 + 2000 * 9 / 10 = 2900.
    const std::map<std::int32_t, Amounts> costs = {{0, {100, 0, 500}},    {1, {200, 0, 750}},
                                                   {2, {300, 0, 1000}},   {5, {600, 0, 1750}},
                                                   {10, {1100, 0, 3000}}, {19, {2900, 0, 7500}}};
    for (const auto& [level, amounts] : costs) {
        EXPECT_EQ(CostAt(levels, level), amounts) << "level " << level;
    }
    // The last price level has no neighbour to interpolate towards, and -1 lies before the first
    // one, so neither has a cost.
    EXPECT_EQ(CostAt(levels, 20), std::nullopt);
    EXPECT_EQ(CostAt(levels, -1), std::nullopt);
}

TEST_F(PriceFixture, CostsTruncateAndFallAlongTheLine) {
    // The distance from the lower level's amount is truncated towards zero, not the final sum.
    // Falling from 1000 to 0 over three levels, level 1 gives 1000 - 333 = 667, where truncating
    // the sum would give 666. Likewise -9 rising to 0 over two levels gives -9 + 4 = -5.
    const struct {
        const char* price;
        std::int32_t level;
        std::optional<std::int64_t> coin;
    } cases[] = {
        {"0:2>100;3:2>200", 1, 133},        {"0:2>100;3:2>200", 2, 166},
        {"0:2>1000;3:2>0", 0, 1000},        {"0:2>1000;3:2>0", 1, 667},
        {"0:2>1000;3:2>0", 2, 334},         {"0:2>1000;3:2>0", 3, std::nullopt},
        {"0:2>1000", 0, std::nullopt},      {"", 0, std::nullopt},
        {"5:2>10;9:2>50", 4, std::nullopt}, {"0:2>-9;2:2>0", 1, -5},
    };
    for (const auto& c : cases) {
        const auto cost = CostAt(UpgradePrice::ParseLevels(c.price, context_), c.level);
        if (!c.coin) {
            EXPECT_EQ(cost, std::nullopt) << c.price << " at " << c.level;
        } else {
            // Stops the test before the empty optional would be dereferenced on the next line.
            ASSERT_TRUE(cost) << c.price << " at " << c.level;
            EXPECT_EQ((*cost)[2], *c.coin) << c.price << " at " << c.level;
        }
    }
}

TEST_F(PriceFixture, OtherKeysAreItemsAndLaterCurrencyAmountsWin) {
    // Key 2 appears twice and its later amount, 9, replaces 5. Text after a second ':' is skipped,
    // so key 1 still reads as 6.
    const auto levels =
        UpgradePrice::ParseLevels("4:2>5/3>7/4>8/2>9/999>1/1>6:ignored;5:0>1", context_);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].level, 4);
    EXPECT_EQ(levels[0].countPrice, (Amounts{0, 6, 9}));
    ASSERT_EQ(levels[0].itemPrice_List.size(), 2u);  // 999 is no item and is dropped
    EXPECT_EQ(levels[0].itemPrice_List[0]->itemSave->ID, 3);
    EXPECT_EQ(levels[0].itemPrice_List[0]->itemSave->Count, 7);
    EXPECT_EQ(levels[0].itemPrice_List[1]->itemSave->ID, 4);
}

TEST_F(PriceFixture, ItemCostsPastAStackStopAtTheStacksEnds) {
    // 4294967297 is 2^32 + 1, which a plain cast to 32 bits would turn into 1. The count is
    // clamped instead, at either end, and 2147483647 is the largest value that passes unchanged.
    const auto levels =
        UpgradePrice::ParseLevels("0:3>4294967297/4>-4294967297/101000001>2147483647", context_);
    ASSERT_EQ(levels.at(0).itemPrice_List.size(), 3u);
    const auto count = [&](std::size_t i) { return levels[0].itemPrice_List[i]->itemSave->Count; };
    EXPECT_EQ(count(0), std::numeric_limits<std::int32_t>::max()) << "not wrapped to 1";
    EXPECT_EQ(count(1), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(count(2), std::numeric_limits<std::int32_t>::max());
}

TEST(UpgradePriceTest, ClearEmptiesATotalButKeepsItsLevel) {
    UpgradePrice total;
    EXPECT_EQ(total.countPrice, (Amounts{0, 0, 0}));
    // A null item is enough here, since the test looks just at the length of the list.
    total.SetUpgradePrice(4, 10, 20, 30, {nullptr});
    EXPECT_EQ(total.level, 4);
    EXPECT_EQ(total.countPrice, (Amounts{10, 20, 30}));
    EXPECT_EQ(total.itemPrice_List.size(), 1u);
    total.Clear();
    EXPECT_EQ(total.level, 4);
    EXPECT_EQ(total.countPrice, (Amounts{0, 0, 0}));
    EXPECT_TRUE(total.itemPrice_List.empty());
}

TEST(UpgradePriceTest, CostsBeyondSixtyFourBitsAreContentErrors) {
    // The gap between the two amounts is 18446744073709551614, about twice what a signed 64-bit
    // number holds. Interpolating must report that rather than wrap. A null context will do
    // because key 2 is a currency and needs no item lookup.
    const auto levels =
        UpgradePrice::ParseLevels("0:2>-9223372036854775807;4:2>9223372036854775807", nullptr);
    EXPECT_THROW(UpgradePrice::NextLevelCost(levels, 1), ContentError);
}

TEST(UpgradeTest, ProfessionsTakeWholeNumbersCompanionsFractions) {
    // The texts also show that a kind can be given by number, 0 being attack, that spaces and a
    // leading '+' are accepted, and that the last of two values for one kind wins.
    const struct {
        const char* upgrade;
        bool professionAccepts;
        float attack;
    } cases[] = {
        {"attack>2", true, 2},      {"attack> -3 ", true, -3},      {" attack >+4", true, 4},
        {"0>7", true, 7},           {"attack>1/attack>9", true, 9}, {"attack>1.5", false, 1.5f},
        {"attack>.5", false, 0.5f},
    };
    for (const auto& c : cases) {
        const Companion companion(CompanionRow(c.upgrade), std::make_shared<CompanionSave>(),
                                  nullptr);
        EXPECT_EQ(At(companion.upgradeAttribute_List, AttributeType::attack), c.attack)
            << c.upgrade;
        if (c.professionAccepts) {
            const Profession profession(ProfessionRow(c.upgrade, ""),
                                        std::make_shared<ProfessionSave>(), nullptr);
            EXPECT_EQ(At(profession.upgradeAttribute_List, AttributeType::attack), c.attack)
                << c.upgrade;
        } else {
            // A try block is used instead of EXPECT_THROW because the error's fields are checked
            // too: they must lead to the list, row and column at fault.
            try {
                const Profession profession(ProfessionRow(c.upgrade, ""),
                                            std::make_shared<ProfessionSave>(), nullptr);
                ADD_FAILURE() << "profession accepted " << c.upgrade;
            } catch (const ContentError& error) {
                EXPECT_EQ(error.list, "ProfessionDB");
                EXPECT_EQ(error.row, "3001");
                EXPECT_EQ(error.field, "Upgrade");
            }
        }
    }
}

TEST(UpgradeTest, PercentKindsNeverReachAProfessionsAttributes) {
    auto save = std::make_shared<ProfessionSave>();
    save->Level = 5;
    Profession profession(
        ProfessionRow("attack_per>3/defence_per>3/hp_per>3/energySpeed>2/hit>1/dodge>1/"
                      "criticalDamage>4",
                      ""),
        save, nullptr);
    EXPECT_EQ(At(profession.upgradeAttribute_List, AttributeType::attack_per), 3);
    // The percent kinds are parsed and kept in upgradeAttribute_List but left out of the computed
    // attributes. The other kinds are multiplied as usual, so energySpeed is 2 * 5 = 10.
    EXPECT_EQ(At(profession.attribute_List, AttributeType::attack_per), 0);
    EXPECT_EQ(At(profession.attribute_List, AttributeType::defence_per), 0);
    EXPECT_EQ(At(profession.attribute_List, AttributeType::hp_per), 0);
    EXPECT_EQ(At(profession.attribute_List, AttributeType::energySpeed), 10);
    EXPECT_EQ(At(profession.attribute_List, AttributeType::criticalDamage), 20);
    // The profession shares this save but does not notice the change by itself; AttributeUpdate
    // recomputes from the current level. All zeros afterwards shows that it starts afresh instead
    // of adding to the old values.
    save->Level = 0;
    profession.AttributeUpdate();
    EXPECT_EQ(profession.attribute_List, AttributeVector{});
}

TEST(UpgradeTest, CompanionsAddTheirLevelsToTheBaseValues) {
    auto save = std::make_shared<CompanionSave>();
    save->Level = 4;
    Companion companion(CompanionRow("attack>2.5/hp>40/energySpeed>1/hp_per>5"), save, nullptr);
    using A = AttributeType;
    // A companion starts from base values and adds its upgrade times its level: attack 100 + 2.5 *
    // 4 = 110, hp 1000 + 40 * 4 = 1160. Kinds missing from the upgrade text show the bare base,
    // and hp_per stays 0 although the text gives it 5.
    const std::map<A, float> expected = {
        {A::attack, 110},   {A::defence, 100},     {A::hp, 1160},    {A::hit, 100},
        {A::dodge, 100},    {A::energySpeed, 104}, {A::critical, 5}, {A::criticalDamage, 10},
        {A::attack_per, 0}, {A::defence_per, 0},   {A::hp_per, 0}};
    for (const auto& [kind, value] : expected) {
        EXPECT_EQ(At(companion.attribute_List, kind), value) << AttributeTypeName(kind);
    }
    // At level 0 nothing is added, so the base values come back.
    save->Level = 0;
    companion.AttributeUpdate();
    EXPECT_EQ(At(companion.attribute_List, A::attack), 100);
    EXPECT_EQ(At(companion.attribute_List, A::hp), 1000);
}
