/*
 * Checks how a J_Data record becomes JSON text and how text becomes a record again. One test pins
 * the exact text of a filled record, others cover the round trip and a null list entry, and the
 * rest feed damaged input to FromJsonText. Two outcomes are kept apart there: an object with bad
 * fields is repaired field by field, while text that is no usable object throws SaveUnreadable.
 * Several checks compare the JSON of two records instead of the records themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Json/JsonUse.h"

namespace {

// Each zero brings its own leading comma, so the result can only follow a first element: "[5" +
// Zeros(2) + "]" gives [5,0,0].
std::string Zeros(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += ",0";
    }
    return text;
}

// Most fields get a value that differs from its default, so a field that is dropped or swapped
// shows in the text. lastGainTime, shopSave_List and dropsWithoutUpgrade stay untouched and show
// how defaults are written.
J_Data SmallRecord() {
    J_Data record;
    *record.equipEnhance = {1, 0, 0, 0, 0, 2};
    record.guaJiAdventureID = 104000001;
    record.lastSaveTime = "2026/12/23 5:53:08";
    record.adCount = 4;
    // Too large for 32 bits, so a coin count narrowed on the way to the text or back would be
    // noticed.
    record.coin = 10000000000;
    record.gem = 5;
    record.energy = 57;
    record.professionExp = 1;
    record.skillExp = 2;
    record.colorCha[0].isFullHair = true;
    record.colorCha[0].appearanceID[0] = 102000001;

    auto companion = std::make_shared<CompanionSave>();
    companion->ID = 3;
    companion->Level = 2;
    companion->index = 1;
    companion->skillSave_List.push_back(SkillSave{7, 0, 0});
    companion->totalUpgradePrice.countPrice = {100, 0, 2500};
    record.companionSave_List.push_back(companion);

    auto item = std::make_shared<ItemSave>(101000001, 1, 3, true, false);
    // The kinds are written as their numbers, here 6, 4, 0 and 9. They are deliberately out of
    // numeric order, since each kind belongs to the value at the same position in
    // AttributeValue_Arr and sorting would break the pairs.
    item->AttributeType_Arr = {AttributeType::critical, AttributeType::hp, AttributeType::attack,
                               AttributeType::dodge};
    item->AttributeValue_Arr = {1.1f, 10.0f, 0.5f, -2.5f};
    item->MainAttributeTypes = {AttributeType::attack, AttributeType::attack_per};
    item->MainAttributeValues = {120.0f, 10.0f};
    record.itemSave_List.push_back(item);

    record.adventureSave_List.push_back(
        std::make_shared<AdventureSave>(AdventureSave{104000001, 3}));
    record.appearanceSave_List.push_back(
        std::make_shared<AppearanceSave>(AppearanceSave{102000001, true, false}));
    auto profession = std::make_shared<ProfessionSave>();
    profession->ID = 2;
    profession->Level = 3;
    record.professionSave_List.push_back(profession);
    record.skillSave_List.push_back(std::make_shared<SkillSave>(SkillSave{7, 1, 2}));
    record.guideStep = 3;
    return record;
}

TEST(SaveJson, WritesFieldsInOrderWithoutWhitespace) {
    // The text is compared character by character, so a renamed key, a moved field or an added
    // space fails the test. Floats are pinned too: 10.0f keeps its ".0", and 1.1f is written as
    // 1.1 and not with the extra digits it gets when widened to double. Zeros(21) after the one ID
    // set makes the 22 entries of appearanceID.
    const std::string expected =
        R"({"equipEnhance":[1,0,0,0,0,2],"guaJiAdventureID":104000001,)"
        R"("lastSaveTime":"2026/12/23 5:53:08","lastGainTime":"","adCount":4,)"
        R"("coin":10000000000,"gem":5,"energy":57,"professionExp":1,"skillExp":2,)"
        R"("colorCha":[{"hairColor":{"r":251,"g":80,"b":0,"a":255},)"
        R"("eyesColor":{"r":0,"g":200,"b":255,"a":255},)"
        R"("beardColor":{"r":255,"g":255,"b":255,"a":255},)"
        R"("appearanceID":[102000001)" +
        Zeros(21) +
        R"(],"isFullHair":true,"isHideHelmet":false}],)"
        R"("companionSave_List":[{"ID":3,"Level":2,"index":1,)"
        R"("skillSave_List":[{"ID":7,"Level":0,"index":0}],)"
        R"("totalUpgradePrice":{"level":0,"countPrice":[100,0,2500]}}],)"
        R"("itemSave_List":[{"ID":101000001,"Count":1,"Level":3,"isEquiped":true,"isNew":false,)"
        R"("AttributeType_Arr":[6,4,0,9],"AttributeValue_Arr":[1.1,10.0,0.5,-2.5],)"
        R"("MainAttributeTypes":[0,1],"MainAttributeValues":[120.0,10.0]}],)"
        R"("adventureSave_List":[{"ID":104000001,"Stars":3}],)"
        R"("appearanceSave_List":[{"ID":102000001,"isUnlock":true,"isEquiped":false}],)"
        R"("professionSave_List":[{"ID":2,"Level":3,)"
        R"("totalUpgradePrice":{"level":0,"countPrice":[0,0,0]}}],)"
        R"("skillSave_List":[{"ID":7,"Level":1,"index":2}],"shopSave_List":[],)"
        R"("dropsWithoutUpgrade":[0,0,0,0,0,0],"guideStep":3})";
    EXPECT_EQ(JsonUse::ToJsonText(SmallRecord()), expected);
}

TEST(SaveJson, ReadsBackWhatItWrote) {
    const std::string json = JsonUse::ToJsonText(SmallRecord());
    // Comparing text with text covers every field that is written, without needing an equality
    // operator on the record. The second check fixes that an empty object means the same as a
    // default record.
    EXPECT_EQ(JsonUse::ToJsonText(JsonUse::FromJsonText(json)), json);
    EXPECT_EQ(JsonUse::ToJsonText(JsonUse::FromJsonText("{}")), JsonUse::ToJsonText(J_Data{}));
}

TEST(SaveJson, AnEmptyListEntryFailsTheWriteInsteadOfLosingIt) {
    J_Data record;
    // A list holds shared pointers, so an entry can be null. Writing must throw then, because
    // leaving the entry out would store a shorter list without notice.
    record.itemSave_List.push_back(nullptr);
    EXPECT_THROW(JsonUse::ToJsonText(record), std::invalid_argument);
}

// One damaged text with the check its repaired record must pass; what names the case in the
// failure output.
struct DamagedCase {
    const char* what;
    std::string json;
    std::function<void(const J_Data&)> check;
};

TEST(SaveJson, BringsDamagedRecordsIntoShape) {
    // All these texts parse as JSON objects, so none may throw. A field that cannot be used falls
    // back or is corrected on its own, and its neighbours keep their values.
    const DamagedCase cases[] = {
        {"missing and unknown keys", R"({"coin":5,"somethingNew":[1,2]})",
         [](const J_Data& r) {
             // The good key is kept, the unknown one is ignored, and the missing ones take their
             // defaults.
             EXPECT_EQ(r.coin, 5);
             EXPECT_EQ(r.adCount, 6);
             EXPECT_EQ(r.colorCha.size(), 1u);
         }},
        {"wrong types and nulls",
         R"({"adCount":"3","coin":1.5,"gem":null,"lastSaveTime":7,"equipEnhance":{"a":1},)"
         R"("colorCha":5,"itemSave_List":{},"skillSave_List":"x"})",
         [](const J_Data& r) { EXPECT_EQ(JsonUse::ToJsonText(r), JsonUse::ToJsonText(J_Data{})); }},
        {"numbers that do not fit", R"({"adCount":99999999999,"coin":18446744073709551615})",
         [](const J_Data& r) {
             // 99999999999 exceeds a 32-bit int and 18446744073709551615 exceeds a signed 64-bit
             // integer. Both fall back to the default; a plain cast would turn the second into -1.
             EXPECT_EQ(r.adCount, 6);
             EXPECT_EQ(r.coin, 0);
         }},
        {"short arrays",
         R"({"equipEnhance":[3],"colorCha":[{"appearanceID":[5],"hairColor":{"r":1}}],)"
         R"("professionSave_List":[{"totalUpgradePrice":{"countPrice":[9]}}]})",
         [](const J_Data& r) {
             // Short arrays keep what they have and are filled up with zeros. The partial colour
             // is different: only r was given, so g, b and a keep the default hair colour's 80, 0
             // and 255.
             EXPECT_EQ(*r.equipEnhance, (J_Data::EquipEnhance{3, 0, 0, 0, 0, 0}));
             ASSERT_EQ(r.colorCha[0].appearanceID.size(), 22u);
             EXPECT_EQ(r.colorCha[0].appearanceID[0], 5);
             EXPECT_EQ(r.colorCha[0].hairColor, (platform::Color32{1, 80, 0, 255}));
             EXPECT_EQ(r.professionSave_List.at(0)->totalUpgradePrice.countPrice,
                       (std::vector<std::int64_t>{9, 0, 0}));
         }},
        {"no colours at all", R"({"colorCha":[]})",
         [](const J_Data& r) {
             // An empty list is refilled to one entry with all 22 appearance slots, so code may
             // index colorCha[0] after loading.
             ASSERT_EQ(r.colorCha.size(), 1u);
             EXPECT_EQ(r.colorCha[0].appearanceID.size(), 22u);
         }},
        {"colours of the wrong type", R"({"colorCha":[null],"companionSave_List":[1,null]})",
         [](const J_Data& r) {
             // A null in colorCha becomes a default entry, while unusable entries of
             // companionSave_List are dropped. The difference matters because the first list must
             // not end up empty.
             ASSERT_EQ(r.colorCha.size(), 1u);
             EXPECT_EQ(r.colorCha[0].hairColor, (platform::Color32{251, 80, 0, 255}));
             EXPECT_TRUE(r.companionSave_List.empty());
         }},
        {"slots, stars, levels and counts out of range",
         R"({"companionSave_List":[{"index":7,"Level":-4},{"index":-1},{"index":3}],)"
         R"("skillSave_List":[{"index":4,"Level":-1},{"index":2}],)"
         R"("adventureSave_List":[{"Stars":9},{"Stars":-2},{"Stars":2}],)"
         R"("itemSave_List":[{"Level":-3,"Count":-7}],)"
         R"("professionSave_List":[{"Level":-9}],"shopSave_List":[{"Count":-2}]})",
         [](const J_Data& r) {
             // A slot index out of range goes to 0, not to the nearest limit: 7 and -1 both give 0
             // for companions, while 3 is still valid. Skills accept 2 but not 4. Negative levels
             // become 0.
             EXPECT_EQ(r.companionSave_List.at(0)->index, 0);
             EXPECT_EQ(r.companionSave_List.at(0)->Level, 0);
             EXPECT_EQ(r.companionSave_List.at(1)->index, 0);
             EXPECT_EQ(r.companionSave_List.at(2)->index, 3);
             EXPECT_EQ(r.skillSave_List.at(0)->index, 0);
             EXPECT_EQ(r.skillSave_List.at(0)->Level, 0);
             EXPECT_EQ(r.skillSave_List.at(1)->index, 2);
             // Stars are clamped to the range 0 to 3, so 9 gives 3 and -2 gives 0.
             EXPECT_EQ(r.adventureSave_List.at(0)->Stars, 3);
             EXPECT_EQ(r.adventureSave_List.at(1)->Stars, 0);
             EXPECT_EQ(r.adventureSave_List.at(2)->Stars, 2);
             EXPECT_EQ(r.itemSave_List.at(0)->Level, 0);
             EXPECT_EQ(r.itemSave_List.at(0)->Count, 0);
             EXPECT_EQ(r.professionSave_List.at(0)->Level, 0);
             EXPECT_EQ(r.shopSave_List.at(0)->Count, 0);
         }},
        {"attribute kinds outside the enumeration",
         R"({"itemSave_List":[{"AttributeType_Arr":[99,3,-1,6,"x"],)"
         R"("AttributeValue_Arr":[1.5,2.5,3.5,4.5,5.5]}]})",
         [](const J_Data& r) {
             // An unknown kind takes its value with it. Of the kinds 99, 3, -1, 6 and "x" only 3
             // and 6 survive, and they must keep 2.5 and 4.5, the values at their own positions.
             const auto& item = *r.itemSave_List.at(0);
             EXPECT_EQ(
                 item.AttributeType_Arr,
                 (std::vector<AttributeType>{AttributeType::defence_per, AttributeType::critical}));
             EXPECT_EQ(item.AttributeValue_Arr, (std::vector<float>{2.5f, 4.5f}));
         }},
        {"uneven attribute pairs",
         R"({"itemSave_List":[{"AttributeType_Arr":[4,2],"AttributeValue_Arr":[7],)"
         R"("MainAttributeTypes":[],"MainAttributeValues":[2.0,3.0]}]})",
         [](const J_Data& r) {
             // The list of kinds decides the length. Two kinds with one value get a 0 for the
             // second, and values without a kind are cut off.
             const auto& item = *r.itemSave_List.at(0);
             EXPECT_EQ(item.AttributeType_Arr,
                       (std::vector<AttributeType>{AttributeType::hp, AttributeType::defence}));
             EXPECT_EQ(item.AttributeValue_Arr, (std::vector<float>{7.0f, 0.0f}));
             EXPECT_TRUE(item.MainAttributeTypes.empty());
             EXPECT_TRUE(item.MainAttributeValues.empty());
         }},
        {"huge attribute values, video counts and guide steps",
         R"({"adCount":-5,"guideStep":-2,"itemSave_List":[{"AttributeType_Arr":[0,1,2],)"
         R"("AttributeValue_Arr":[1e30,-1e19,12.5]}]})",
         [](const J_Data& r) {
             // A negative number of videos is a readable number, so it is clamped to 0; only an
             // unusable value falls back to the default of 6.
             EXPECT_EQ(r.adCount, 0);
             EXPECT_EQ(r.guideStep, 0);
             // Values are limited to one billion in either direction, and 12.5 passes unchanged.
             EXPECT_EQ(r.itemSave_List.at(0)->AttributeValue_Arr,
                       (std::vector<float>{1e9f, -1e9f, 12.5f}));
         }},
        {"too many videos left", R"({"adCount":9})",
         [](const J_Data& r) { EXPECT_EQ(r.adCount, 6); }},
        {"drop counts short or below zero", R"({"dropsWithoutUpgrade":[-3,7]})",
         [](const J_Data& r) {
             // The negative count becomes 0, 7 stays in its place, and the four missing counts are
             // filled with 0.
             EXPECT_EQ(r.dropsWithoutUpgrade, (J_Data::DropCounts{0, 7, 0, 0, 0, 0}));
         }},
    };
    for (const auto& [what, json, check] : cases) {
        SCOPED_TRACE(what);
        check(JsonUse::FromJsonText(json));
    }
}

// Here nothing can be repaired, so the reader must throw SaveUnreadable and neither crash nor
// return a default record. The string "{}" in quotes is included because a JSON string holding an
// object is not itself an object.
TEST(SaveJson, TextThatIsNotARecordIsUnreadable) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Copying a value this deep would overflow the stack; a further key makes the reader copy.
    const std::string deepThenKey = R"({"x":)" + deep + R"(,"coin":1})";
    // Forty levels are few enough to parse harmlessly, yet the text is still refused. A merely
    // wrong type in colorCha, such as 5 above, would have been replaced by the default.
    const std::string tooDeepForARecord =
        R"({"colorCha":)" + std::string(40, '[') + std::string(40, ']') + "}";
    // A number beyond the float range does not parse at all with the save's float type.
    for (const std::string& json :
         {std::string("not json"), std::string("[1,2]"), std::string("{\"coin\":"),
          std::string("\"{}\""), std::string(R"({"coin":1e39})"), deep, deepThenKey,
          tooDeepForARecord}) {
        // Only the first 20 characters are printed, since the deep texts are 200,000 characters or
        // longer.
        EXPECT_THROW(JsonUse::FromJsonText(json), SaveUnreadable) << json.substr(0, 20);
    }
}

}  // namespace
