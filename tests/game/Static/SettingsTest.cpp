/*
 * Pins values that other code and stored content depend on: the process-wide defaults in Settings,
 * the export paths, the starting look of ColorCha, and the conversions between text and the
 * appearance and attribute kinds. The tests share no fixture and start no game, so the defaults
 * hold while nothing in the same process has changed those statics. The enum tests check accepted
 * text against its kind and refused text against ContentError.
 */
#include <gtest/gtest.h>

#include <string>

#include "Bag/Appearance/ColorCha.h"
#include "DataBase/TextSyntax.h"
#include "Static/AppearanceEnum.h"
#include "Static/AttributeType.h"
#include "Static/ContentError.h"
#include "Static/Settings.h"

TEST(SettingsTest, ProcessValuesStartParkedAndSilent) {
    EXPECT_EQ(Settings::ui_init_pos, (platform::Vector2{99999.0f, 0.0f}));
    EXPECT_EQ(Settings::isSoundOn, 1);
    EXPECT_EQ(Settings::soundFx, 0.0f);
    EXPECT_EQ(Settings::music, 0.0f);
    EXPECT_EQ(Settings::version, "1.0.3");
    EXPECT_EQ(Settings::dataBaseID_Path, "DataBase/DataBaseID");
    EXPECT_EQ(Settings::gameID().size(), 18u);
}

TEST(SettingsTest, ExportFilesSitDirectlyInTheExportFolder) {
    const std::string folder = "/storage/emulated/0/Download/Quillmere";
    EXPECT_EQ(Settings::jsonDir_Path, folder);
    EXPECT_EQ(Settings::jsonFile_Path, folder + "/save.txt");
    EXPECT_EQ(Settings::jsonFileTemp_Path, folder + "/save_temp.txt");
    EXPECT_EQ(Settings::TempTemp, folder + "/save_temp_temp.txt");
}

TEST(SettingsTest, NewLookHasTheDefaultColoursAndNoChoices) {
    const ColorCha look;
    EXPECT_EQ(look.hairColor, (platform::Color32{251, 80, 0, 255}));
    EXPECT_EQ(look.eyesColor, (platform::Color32{0, 200, 255, 255}));
    EXPECT_EQ(look.beardColor, (platform::Color32{255, 255, 255, 255}));
    // One zero for each index from 0 to 21, the numbers that come ahead of None at 22.
    EXPECT_EQ(look.appearanceID, std::vector<std::int32_t>(22, 0));
    EXPECT_FALSE(look.isFullHair);
    EXPECT_FALSE(look.isHideHelmet);
}

TEST(EnumTest, AppearanceKindsAreLookedUpByExactName) {
    const struct {
        const char* text;
        AppearanceEnum kind;
    } cases[] = {{"Helmet", AppearanceEnum::Helmet},   {"Melee2H", AppearanceEnum::Melee2H},
                 {"Glasses", AppearanceEnum::Glasses}, {"Melee1H_2", AppearanceEnum::Melee1H_2},
                 {"None", AppearanceEnum::None},       {"", AppearanceEnum::None}};
    for (const auto& c : cases) {
        EXPECT_EQ(ParseAppearanceEnum(c.text), c.kind) << c.text;
    }
    // The numbers are pinned as well as the names, so a kind inserted ahead of these two fails
    // here even though the name lookups still pass.
    EXPECT_EQ(static_cast<int>(ParseAppearanceEnum("Melee1H_2")), 21);
    EXPECT_EQ(static_cast<int>(ParseAppearanceEnum("")), 22);
    for (int k = 0; k < appearanceEnumCount; ++k) {
        const auto kind = static_cast<AppearanceEnum>(k);
        EXPECT_EQ(ParseAppearanceEnum(AppearanceEnumName(kind)), kind);
    }
}

TEST(EnumTest, UnknownAppearanceNamesAreContentErrors) {
    // The match is exact in case and spacing, and a number is refused: "8" throws here, while the
    // attribute parser below takes "4" as hp.
    for (const char* text : {"helmet", " Helmet", "Helmet ", "Sword", "8", "Melee1H_3"}) {
        EXPECT_THROW(ParseAppearanceEnum(text), ContentError) << text;
    }
}

TEST(EnumTest, AttributeKindsByNameOrNumber) {
    const struct {
        const char* text;
        AttributeType type;
    } cases[] = {{"attack", AttributeType::attack},
                 {"criticalDamage", AttributeType::criticalDamage},
                 {"energySpeed", AttributeType::energySpeed},
                 {"4", AttributeType::hp},
                 {"10", AttributeType::energySpeed}};
    for (const auto& c : cases) {
        EXPECT_EQ(TextSyntax::ParseAttributeType(c.text), c.type) << c.text;
    }
    // 10 is the highest number taken, so 11 and -1 both throw. So does empty text, which the
    // appearance parser reads as None.
    for (const char* text : {"Attack", "totalNum", "11", "-1", "", "atk"}) {
        EXPECT_THROW(TextSyntax::ParseAttributeType(text), ContentError) << text;
    }
}

TEST(EnumTest, AttributeDisplayNamesAndUnknownOutsideTheKinds) {
    // Indexed by the kind's number, so hp at 4 reads 生命值. Kinds 0 and 1, 2 and 3, and 4 and 5
    // share a text, so a kind cannot be found back from its display name.
    const char* expected[] = {"攻击力", "攻击力",   "防御力", "防御力", "生命值",  "生命值",
                              "暴击率", "暴击伤害", "命中",   "闪避",   "能量回复"};
    for (int k = 0; k < attributeCount; ++k) {
        EXPECT_EQ(AttributeDisplayName(static_cast<AttributeType>(k)), expected[k]) << k;
    }
    for (int k : {-1, 11, 12, 1000}) {
        EXPECT_EQ(AttributeDisplayName(static_cast<AttributeType>(k)), "未知") << k;
    }
}
