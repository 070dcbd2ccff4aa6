/*
 * Runs the hero's power, currencies and attributes in a started game scene, then checks the
 * numbers a player would see. A test that needs saved data fills a J_Data record and stores it
 * before StartGame, because the managers load it as the scene starts. After that it acts through
 * PowerManager and its neighbours and reads back totals, tips and listener calls. PowerOf and
 * NumToNumAndChinese are static, so their tests start no scene. The last test goes the whole way
 * round: change, save, restart, compare, save again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Bag/BagManager.h"
#include "Character/CharacterEquipmet.h"
#include "Companion/CompanionManager.h"
#include "Json/JsonUse.h"
#include "Json/SaveJson.h"
#include "Managers/GameManager.h"
#include "Managers/PowerManager.h"
#include "Skill/SkillManager.h"
#include "game/GameSceneFixture.h"
#include "game/ShippedContent.h"
#include "platform/core/GameObject.h"

namespace {

// The ceiling for both gains and ratings: a result past it stays here instead of wrapping to a
// negative number.
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int32_t kWarrior = 105000001;
constexpr std::int32_t kAilin = 107000001;
constexpr std::int32_t kApprenticeSword = 101100501;

class PowerManagerTest : public testsupport::GameSceneFixture {
protected:
    // Looks the manager up on each call, so after another StartGame or RestartGame it reaches the
    // new one. A reference kept across a restart would not. The game must have been started first.
    PowerManager& Power() { return *PowerManager::instance; }
};

// A second rebuild must give the same 615 as the first: AttributeUpdate starts from the base
// attributes again and does not add to its last result.
TEST_F(PowerManagerTest, TheBareHeroHas615PowerAndTheBaseAttributes) {
    StartGame();
    EXPECT_EQ(Power().power, 615) << "the start puts the saved pieces on and rebuilds once";
    Power().AttributeUpdate(false);
    // 100 + 100 + 100 + 100 + 1000 / 10 + (5 + 10 + 100) / 100 x 100
    EXPECT_EQ(Power().power, 615);
    EXPECT_EQ(Power().GetCount(CountType::power), 615);
    EXPECT_EQ(Power().GetCount(CountType::totalLevel), 0);
    EXPECT_EQ(Power().GetAttributeList(), PowerManager::baseAttributes);
    EXPECT_TRUE(VisibleTips().empty()) << "no tip was asked for";
}

// Sets one currency by hand, makes a single call, and checks the amount, the number of listener
// calls and the gain notices.
TEST_F(PowerManagerTest, GainsAndSpendsChangeOnlyRealCurrenciesAndTellTheirListeners) {
    // The field raised says whether listeners hear the call, and gains holds the notice texts it
    // leaves on screen. The two are separate: energy and every spend here that raises show no
    // notice.
    struct Case {
        const char* what;
        bool add;
        CountType type;
        std::int64_t start;
        std::int64_t count;
        std::int64_t after;
        bool raised;
        std::vector<std::string> gains;
    };
    // Zero and negative counts are ignored without a word to listeners. Spending 101 of 100 takes
    // nothing, yet listeners are still told. At the top, kMax64 - 1 plus 5 stops at kMax64, and
    // the notice reads X5, the amount asked for, not the 1 that fitted.
    const std::vector<Case> cases{
        {"a zero gain", true, CountType::coin, 100, 0, 100, false, {}},
        {"a negative gain", true, CountType::coin, 100, -5, 100, false, {}},
        {"a coin gain", true, CountType::coin, 100, 7, 107, true, {"X7"}},
        {"a gem gain", true, CountType::gem, 0, 3, 3, true, {"X3"}},
        {"profession experience", true, CountType::professionExp, 0, 9, 9, true, {"X9"}},
        {"skill experience", true, CountType::skillExp, 0, 2, 2, true, {"X2"}},
        {"energy has no tip", true, CountType::energy, 0, 5, 5, true, {}},
        {"energy passes its maximum", true, CountType::energy, 100, 5, 105, true, {}},
        {"a gain at the top stops there",
         true,
         CountType::coin,
         kMax64 - 1,
         5,
         kMax64,
         true,
         {"X5"}},
        {"spending all", false, CountType::coin, 100, 100, 0, true, {}},
        {"spending more than held", false, CountType::coin, 100, 101, 100, true, {}},
        {"a zero spend", false, CountType::coin, 100, 0, 100, false, {}},
        {"a negative spend", false, CountType::gem, 100, -1, 100, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case keeps the notices and listeners of the last one out of the
        // counts.
        StartGame();
        *(c.type == CountType::coin            ? &Power().coin
          : c.type == CountType::gem           ? &Power().gem
          : c.type == CountType::professionExp ? &Power().professionExp
          : c.type == CountType::skillExp      ? &Power().skillExp
                                               : &Power().energy) = c.start;
        int raised = 0;
        // Subscribed only after the start and the direct write, so the count covers the one call
        // under test. The subscription is declared after the counter its lambda refers to, so it
        // is destroyed first.
        auto subscription = Power().OnPowerManagerChanged.Subscribe([&] { ++raised; });
        if (c.add) {
            Power().AddCount(c.type, c.count);
        } else {
            Power().DecreaseCount(c.type, c.count);
        }
        EXPECT_EQ(Power().GetCount(c.type), c.after);
        EXPECT_EQ(raised, c.raised ? 1 : 0);
        EXPECT_EQ(VisibleGains(), c.gains);
    }
}

// Total level and power are worked out from other data, so a gain or spend must leave them as they
// are. Listeners still hear of it, unlike a zero count of a real currency.
TEST_F(PowerManagerTest, DerivedAndUnknownKindsAreNeverChangedButStillAnnounced) {
    StartGame();
    Power().AttributeUpdate(false);
    int raised = 0;
    auto subscription = Power().OnPowerManagerChanged.Subscribe([&] { ++raised; });
    // Three kinds with one gain and one spend each make the six calls expected below. CountType{9}
    // is a value outside the known kinds.
    for (const CountType type : {CountType::totalLevel, CountType::power, CountType{9}}) {
        Power().AddCount(type, 50);
        Power().DecreaseCount(type, 50);
    }
    EXPECT_EQ(raised, 6);
    EXPECT_EQ(Power().power, 615);
    EXPECT_EQ(Power().totalLevel, 0);
    // Reading an unknown kind, above the range or below it, gives 0.
    EXPECT_EQ(Power().GetCount(CountType{9}), 0);
    EXPECT_EQ(Power().GetCount(CountType{-1}), 0);
    EXPECT_TRUE(VisibleGains().empty());
}

// Percent kinds are worth their share of the hero's own total. With hp 1000, hp_per 10 is 100 hp,
// and ten hp count as one, so it is worth 10. Fractions are cut toward zero: hp 15 gives 1.5 and
// then 1, hp -15 gives -1 and not -2. NaN is worth 0 and 1e30 stops at kMax64, since converting
// either straight to an integer is undefined in C++.
TEST_F(PowerManagerTest, AttributeWorthIsWeighedByTheHerosTotalsAndTruncated) {
    StartGame();
    struct Case {
        AttributeType type;
        float value;
        std::int64_t worth;
    };
    // The bare hero: attack 100, defence 100, hp 1000.
    const std::vector<Case> cases{
        {AttributeType::attack, 12.9f, 12},
        {AttributeType::hit, 7, 7},
        {AttributeType::attack_per, 10, 10},
        {AttributeType::critical, 5, 5},
        {AttributeType::criticalDamage, 3.5f, 3},
        {AttributeType::energySpeed, 100, 100},
        {AttributeType::defence_per, 50, 50},
        {AttributeType::hp, 15, 1},
        {AttributeType::hp, -15, -1},
        {AttributeType::hp_per, 10, 10},
        {AttributeType::totalNum, 100, 0},
        {AttributeType{42}, 100, 0},
        {AttributeType::attack, std::nanf(""), 0},
        {AttributeType::attack, 1e30f, kMax64},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Power().PowerValueCal(c.type, c.value), c.worth)
            << AttributeTypeName(c.type) << " " << c.value;
    }
    // GetAttributeList hands out the live totals, so writing attack 300 makes the same 10 percent
    // worth 30.
    At(Power().GetAttributeList(), AttributeType::attack) = 300;
    EXPECT_EQ(Power().PowerValueCal(AttributeType::attack_per, 10), 30) << "read live";
}

TEST(PowerOfTest, AnyFightersTotalsAreRatedAsTheHerosWithTheirOwnPercents) {
    // The braces set every kind to zero, so only the five filled in below count. Hp 1000 gives
    // 100, and critical 10 and criticalDamage 50 are percents of this fighter's attack of 100.
    AttributeVector totals{};
    At(totals, AttributeType::attack) = 100;
    At(totals, AttributeType::defence) = 40;
    At(totals, AttributeType::hp) = 1000;
    At(totals, AttributeType::critical) = 10;
    At(totals, AttributeType::criticalDamage) = 50;
    EXPECT_EQ(PowerManager::PowerOf(totals), 100 + 40 + 100 + 10 + 50);
    EXPECT_EQ(PowerManager::PowerOf(PowerManager::baseAttributes), 615) << "the bare hero";
}

TEST_F(PowerManagerTest, LargeNumbersAreShownInTenThousandsAndHundredMillions) {
    // A unit takes over only once the count passes 10000 of the one below, so 10000 stays plain
    // and 100009999 is still 10000.9万. One decimal is kept, cut and not rounded, and a zero
    // decimal is dropped: 10999 is 1.0999万 and reads 1万. Negative numbers are written out in full.
    const std::vector<std::pair<std::int64_t, std::string>> cases{
        {0, "0"},
        {-123456, "-123456"},
        {10000, "10000"},
        {10001, "1万"},
        {12345, "1.2万"},
        {10999, "1万"},
        {99990000, "9999万"},
        {100009999, "10000.9万"},
        {100010000, "1亿"},
        {123456789012, "1234.5亿"},
        {1000099999999, "10000.9亿"},
        {1000100000000, "1万亿"},
        {123456789012345, "123.4万亿"},
        {10001000000000000, "1亿亿"},
        {kMax64, "922.3亿亿"},
    };
    for (const auto& [num, text] : cases) {
        EXPECT_EQ(PowerManager::NumToNumAndChinese(num), text) << num;
    }
}

TEST_F(PowerManagerTest, ItemsLoadedBeforeTheManagerStartsAreWeighedByTheBareHero) {
    J_Data record;
    auto sword = std::make_shared<ItemSave>();
    sword->SetItemSave(ItemSave(kApprenticeSword, 1, 0, false, false), 1, true, "Melee1H");
    // Four extra attributes of value 0 add nothing, which leaves the main attributes alone to
    // decide the power.
    sword->AttributeType_Arr = {AttributeType::hit, AttributeType::hit, AttributeType::hit,
                                AttributeType::hit};
    sword->AttributeValue_Arr = {0, 0, 0, 0};
    record.itemSave_List.push_back(sword);
    JsonUse::StoreRecord(record);
    StartGame();

    // Were the hero's totals still zero while the bag loads, the percent part would be lost and
    // the sword would come out at 100.
    ASSERT_EQ(BagManager::instance->item_List.size(), 1u);
    // attack 100 + attack_per 10 of attack 100
    EXPECT_EQ(BagManager::instance->item_List[0]->power, 110);
}

// 1e19 is already beyond a 64-bit integer, whose top is about 9.22e18. A wrapped power would turn
// negative and sink the strongest piece to the end of the bag.
TEST_F(PowerManagerTest, HugeSavedAttributesNeitherWrapThePowerNorReorderTheBag) {
    J_Data record;
    const std::int32_t piece = testsupport::ShippedContent::Equipment().ID;
    // The two pieces share an ID and differ in level, 2 here and 1 for the huge one, so the level
    // tells them apart after sorting.
    auto plain = std::make_shared<ItemSave>(piece, 1, 2, false, false);
    plain->MainAttributeTypes = {AttributeType::attack, AttributeType::attack_per};
    plain->MainAttributeValues = {20, 10};
    auto huge = std::make_shared<ItemSave>(piece, 1, 1, false, false);
    huge->MainAttributeTypes = plain->MainAttributeTypes;
    huge->MainAttributeValues = {1e19f, 3e38f};
    huge->AttributeType_Arr = {AttributeType::hp, AttributeType::defence};
    huge->AttributeValue_Arr = {1e30f, 1e19f};
    // The plain piece is stored first, so finding the huge one in front proves that the bag was
    // sorted.
    record.itemSave_List = {plain, huge};
    JsonUse::StoreRecord(record);
    StartGame();

    const auto& items = BagManager::instance->item_List;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->itemSave->Level, 1) << "the strongest piece comes first";
    EXPECT_GT(items[0]->power, items[1]->power);
    // Loading cuts each saved value to 1e9, which leaves room to add several of them up.
    EXPECT_EQ(items[0]->itemSave->MainAttributeValues, (std::vector<float>{1e9f, 1e9f}));
    // Outside a battle the fighters are hidden.
    scene().Find("Characters/Player")->GetComponent<CharacterEquipmet>()->Equip(items[0], true);
    EXPECT_GT(Power().power, 0);
}

TEST_F(PowerManagerTest, ProfessionsAddToTheHeroAndThePartyAddsOnlyToPower) {
    J_Data record;
    record.professionSave_List.push_back(std::make_shared<ProfessionSave>(
        ProfessionSave{.ID = kWarrior, .Level = 2, .totalUpgradePrice = {}}));
    auto ailin = std::make_shared<CompanionSave>();
    ailin->ID = kAilin;
    // The saved index counts party places from 1; the restart test below finds index 3 in
    // companionArr[2].
    ailin->index = 1;
    record.companionSave_List.push_back(ailin);
    JsonUse::StoreRecord(record);
    StartGame();
    EXPECT_EQ(Power().totalLevel, 2) << "summed at start";

    // Passing true asks for the tip checked at the end. Two warrior levels make attack 100 + 2 x 5
    // = 110 and hp 1000 + 2 x 80 = 1160, which counts as 116 in the power.
    Power().AttributeUpdate(true);
    const AttributeVector& hero = Power().GetAttributeList();
    // The warrior gives attack 5, defence 5 and hp 80 a level.
    EXPECT_EQ(At(hero, AttributeType::attack), 110);
    EXPECT_EQ(At(hero, AttributeType::defence), 110);
    EXPECT_EQ(At(hero, AttributeType::hp), 1160);
    EXPECT_EQ(At(hero, AttributeType::hit), 100) << "the companion adds nothing to the hero";
    // Hero: 110 + 110 + 100 + 100 + 116 + (5 + 10 + 100)% of attack 110 = 5 + 11 + 110.
    // Ailin at level 0: 100 x 5 kinds + (100 + 5 + 10)% of the hero's attack = 110 + 5 + 11.
    EXPECT_EQ(Power().power, 662 + 626);
    EXPECT_EQ(VisibleTips(), (std::vector<std::string>{"战力1288"}));
}

TEST_F(PowerManagerTest, ARestartShowsTheSameCurrenciesBagProfessionsAndParty) {
    using testsupport::ShippedContent;
    const std::int32_t profession = ShippedContent::BaseProfession().ID;
    StartGame();
    // Enough for two levels of any profession.
    Power().AddCount(CountType::coin, 1'000'000);
    Power().AddCount(CountType::gem, 12);
    Power().AddCount(CountType::energy, 40);
    Power().AddCount(CountType::professionExp, 1'000'000);
    Power().AddCount(CountType::skillExp, 300);
    auto& bag = *BagManager::instance;
    bag.AddItem(std::make_shared<ItemSave>(ShippedContent::Equipment().ID, 3, 2, false, false),
                false);
    bag.AddItem(std::make_shared<ItemSave>(ShippedContent::Material().ID, 25, 0, false, false),
                false);
    auto& skills = *SkillManager::instance;
    skills.UpgradeProfession(*skills.FindProfession(profession));
    skills.UpgradeProfession(*skills.FindProfession(profession));
    auto& companions = *CompanionManager::instance;
    companions.UpgradeCompanion(*companions.companion_List[0]);
    // Index 3 puts this companion in the third place, which the restart must fill again.
    companions.companion_List[2]->companionSave->index = 3;
    GameManager::instance->PlayerSave();
    // Read before the restart, so it holds the state that the restarted game has to match.
    const J_Data saved = StoredRecord();
    RestartGame();

    // Upgrades spend currency, so coin and experience are compared with the saved record. Gem and
    // energy are compared with the amounts added above.
    EXPECT_EQ(Power().coin, saved.coin);
    EXPECT_EQ(Power().gem, 12);
    EXPECT_EQ(Power().energy, 40);
    EXPECT_EQ(Power().professionExp, saved.professionExp);
    EXPECT_EQ(Power().skillExp, saved.skillExp);
    const auto& items = BagManager::instance->item_List;
    ASSERT_EQ(items.size(), saved.itemSave_List.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Compared as JSON because the restarted bag holds new objects; equal content in the same
        // position is what counts.
        EXPECT_EQ(platform::Json(*items[i]->itemSave), platform::Json(*saved.itemSave_List[i]))
            << "item " << i;
    }
    EXPECT_EQ(SkillManager::instance->FindProfession(profession)->professionSave->Level, 2);
    EXPECT_EQ(Power().totalLevel, 2);
    const auto& companionsAfter = CompanionManager::instance->companion_List;
    EXPECT_EQ(companionsAfter[0]->companionSave->Level, 1);
    EXPECT_EQ(CompanionManager::instance->companionArr[2], companionsAfter[2]);

    // Saving again with nothing changed must give the same text, so loading neither drops nor
    // alters a field. The save time is copied over first because it belongs to the moment of each
    // save.
    GameManager::instance->PlayerSave();
    J_Data again = StoredRecord();
    again.lastSaveTime = saved.lastSaveTime;
    EXPECT_EQ(platform::Json(again).dump(), platform::Json(saved).dump());
}

}  // namespace
