/*
 * Checks the parsers that turn the database's text columns into values. The first test runs each
 * parser over a table of malformed texts and expects ContentError from all of them. The other
 * tests feed well-formed texts and compare ids, kinds, counts and attribute values, including the
 * edges of the id ranges and of 64-bit numbers. The parsers are called directly with plain
 * strings, so no scene, save or database row is involved.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DataBase/TextSyntax.h"
#include "Static/ContentError.h"

using namespace TextSyntax;

TEST(ParserTest, MalformedTextsAreContentErrors) {
    const std::function<void(const std::string&)> price = [](const auto& t) { ParsePrice(t); };
    const std::function<void(const std::string&)> profession = [](const auto& t) {
        // The flag picks the number format: with false a fraction such as "attack>1.5" is
        // malformed, with true it would be accepted, so the companion texts below break in other
        // ways.
        ParseUpgrade(t, false);
    };
    const std::function<void(const std::string&)> companion = [](const auto& t) {
        ParseUpgrade(t, true);
    };
    const std::function<void(const std::string&)> levels = [](const auto& t) {
        ParseUpgradePrice(t);
    };
    const std::function<void(const std::string&)> ids = [](const auto& t) { ParseIdList(t); };
    const std::function<void(const std::string&)> page = [](const auto& t) {
        ParseProfessionPage(t);
    };
    const std::function<void(const std::string&)> rewards = [](const auto& t) { ParseRewards(t); };
    const std::function<void(const std::string&)> star = [](const auto& t) {
        ParseStarCondition(t);
    };
    const std::function<void(const std::string&)> waves = [](const auto& t) { ParseEnemyWaves(t); };
    const std::function<void(const std::string&)> enemy = [](const auto& t) {
        ParseEnemyAttributes(t);
    };
    const struct {
        const char* parser;
        // Refers to one of the std::function objects above, which live until the test ends, so the
        // rows copy no functions.
        const std::function<void(const std::string&)>& parse;
        std::vector<std::string> texts;
    } cases[] = {
        {"Price",
         price,
         {";", "1>2;", ";1>2", "1>2;;3>4", "12", "1>", ">1", "a>1", "1>b", "1>2>3", "1>99999999999",
          "1 2>3", "1>0x10"}},
        {"profession Upgrade",
         profession,
         {"", "attack", "attack>", ">5", "Attack>5", "attack>1.5", "attack>5/", "/attack>5",
          "totalNum>1", "11>1", "attack>1e3", "attack>5>6", "attack:5"}},
        {"companion Upgrade",
         companion,
         {"", "hp>", "hp>1.2.3", "hp>nan", "hp>inf", "hp>1e3", "hp>-", "hp>1,5", "hp>1/ /dodge>2"}},
        {"UpgradePrice",
         levels,
         {";", "0", "0:", "0:2", "0:2>", "0:>5", "x:2>5", "0:2>5;", "0:2>5;;1:2>6", "0:2>5//0>1",
          "0:3.5>1", "0:2>1.5", "0:2>99999999999999999999"}},
        {"id list", ids, {";", "1;", ";1", "1;;2", "a", "1.0", "3000000000"}},
        {"profession Value", page, {"", ">1", "a>1", "1.5"}},
        {"stage Value",
         rewards,
         {";", "0>10;", "0", "0>", "0>x", "x>1", "101000001>C", "101000001>C:", "101000001>C:x",
          "101000001>%:", "101000001>%:p", "102000001>C:1.5", "2>1.5"}},
        {"StarCondition", star, {"", "3o", "30秒", "1.5", "9999999999"}},
        {"Enemys",
         waves,
         {"", ";", "1001*0>3;", "1001*0>3/", "1001>3", "1001*0", "1001*0>", "*0>3", "1001*>3",
          "1001*0*1>3", "1001*0>3>4", "a*0>3", "1001*0>3;;2*0>1"}},
        {"enemy attributes",
         enemy,
         {"/", "attack", "attack>1.5", "Attack>5", "attack>5/", "hp>99999999999"}},
    };
    for (const auto& c : cases) {
        for (const std::string& text : c.texts) {
            // Fails both when nothing is thrown and when another exception type escapes, such as
            // std::out_of_range from a number conversion. It does not stop the loop, so one run
            // lists all the texts that a parser wrongly accepts.
            EXPECT_THROW(c.parse(text), ContentError) << c.parser << ": \"" << text << "\"";
        }
    }
}

TEST(ParserTest, IdListsAndSingleNumbers) {
    EXPECT_EQ(ParseIdList(""), std::vector<std::int32_t>{});
    EXPECT_EQ(ParseIdList("3001"), std::vector<std::int32_t>{3001});
    // Spaces around a number are dropped and a sign is allowed, but an empty piece between two
    // separators is an error, as "1;;2" shows above.
    EXPECT_EQ(ParseIdList("3001; 3002 ;-4"), (std::vector<std::int32_t>{3001, 3002, -4}));
    EXPECT_EQ(ParseProfessionPage("2"), 2);
    // Just the part before the first '>' is read as the number; what follows may be anything.
    EXPECT_EQ(ParseProfessionPage("1>anything>else"), 1);
    EXPECT_EQ(ParseStarCondition(" 30 "), 30);
    // The lowest 64-bit value has no positive counterpart, so a parser that read the digits first
    // and negated them afterwards would overflow here.
    EXPECT_EQ(ParseInt64("-9223372036854775808"), INT64_MIN);
}

TEST(ParserTest, StageRewardsByIdRangeAndMode) {
    using K = RewardEntry::Kind;
    const auto rewards = ParseRewards(
        "0>10;1>5;2>30;101000001>%:25;101000002>C:3;102000001>C:1;102000002>%:0.5;3>7;"
        "101000003>X:1;4>junk;"
        // The ends of each range.
        "101000000>C:1;101999999>C:1;102000000>C:1;102999999>C:1;103000000>C:1");
    // The loop below indexes by position, so the count must match first. Entries of kind Ignored
    // stay in the result and keep the positions aligned.
    ASSERT_EQ(rewards.size(), 15u);
    const struct {
        std::int32_t id;
        // Ids 101000001 to 101999999 are items and 102000001 to 102999999 appearances; the round
        // number that starts each range belongs to neither. An unknown id or mode letter is
        // ignored, as with "4>junk", while a bad value for a known one is an error.
        K kind;
    } expected[] = {{0, K::Currency},
                    {1, K::Currency},
                    {2, K::Currency},
                    {101000001, K::ItemChance},
                    {101000002, K::ItemCount},
                    {102000001, K::AppearanceCount},
                    {102000002, K::AppearanceChance},
                    {3, K::Ignored},
                    {101000003, K::Ignored},
                    {4, K::Ignored},
                    {101000000, K::Ignored},
                    {101999999, K::ItemCount},
                    {102000000, K::Ignored},
                    {102999999, K::AppearanceCount},
                    {103000000, K::Ignored}};
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        EXPECT_EQ(rewards[i].id, expected[i].id) << i;
        EXPECT_EQ(rewards[i].kind, expected[i].kind) << i;
    }
    EXPECT_EQ(rewards[2].amount, 30);
    EXPECT_EQ(rewards[3].percent, 25.0f);
    EXPECT_EQ(rewards[4].count, 3);
    EXPECT_EQ(rewards[6].percent, 0.5f);
    EXPECT_TRUE(ParseRewards("").empty());
}

TEST(ParserTest, EnemyWavesAndTheirAttributes) {
    // A ';' starts a new wave and a '/' a new group in the same wave; a group reads id*kind>count.
    // This text gives a wave of two groups and then a wave of one.
    const auto waves = ParseEnemyWaves("1001*0>3/1002*1>1;1003*2>1");
    ASSERT_EQ(waves.size(), 2u);
    ASSERT_EQ(waves[0].size(), 2u);
    EXPECT_EQ(waves[0][0].id, 1001);
    EXPECT_EQ(waves[0][0].kind, 0);
    EXPECT_EQ(waves[0][0].count, 3);
    EXPECT_EQ(waves[0][1].kind, 1);
    EXPECT_EQ(waves[1][0].id, 1003);
    EXPECT_EQ(waves[1][0].kind, 2);
    EXPECT_EQ(ParseEnemyWaves("9*7>0")[0][0].count, 0);  // read, then creates nothing

    const AttributeVector values =
        ParseEnemyAttributes("attack>120/defence>40/hp>2000/hit>50/dodge>20");
    EXPECT_EQ(At(values, AttributeType::attack), 120);
    EXPECT_EQ(At(values, AttributeType::hp), 2000);
    EXPECT_EQ(At(values, AttributeType::dodge), 20);
    // The text does not name critical, so it keeps the zero that the vector starts with.
    EXPECT_EQ(At(values, AttributeType::critical), 0);
    EXPECT_EQ(ParseEnemyAttributes(""), AttributeVector{});
}
