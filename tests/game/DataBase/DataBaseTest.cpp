/*
 * Checks how DataBaseID turns JSON, in memory or from a file, into lists of rows, and how it
 * refuses bad input. SmallDataBase supplies a valid document that the tests read as it is or spoil
 * in one place. Failures must arrive as ContentError, carrying the list, row and field for a bad
 * value and the file's path for nesting that goes too deep. The file tests write to the temporary
 * folder and remove what they wrote.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "DataBase/DataBaseID.h"
#include "Static/ContentError.h"

namespace {

// All eight lists are present, even the empty ones, because an absent list is an error. The same
// holds for fields: a text without content is written as an empty string, since leaving out Price
// is refused.
platform::Json SmallDataBase() {
    return platform::Json::parse(R"({
        "ItemDB": [{"ID": 101000001, "Name": "铁矿", "Status": 0, "Type": 0,
                    "AppearanceType": "", "Value": "", "Price": "", "Path": "iron",
                    "Description": "", "GetMethod": ""}],
        "AppearanceDB": [{"ID": 102000001, "Name": "无", "Type": "Helmet", "Path": "None",
                          "Description": "", "GetMethod": ""}],
        "AdventureDB": [{"ID": 1, "Name": "林间", "Chapter": 1, "Num": 1, "Level": 1,
                         "EquipLevel": 1, "StarCondition": "30", "Enemys": "1001*0>3",
                         "Normal": "attack>10", "Elite": "", "Boss": "", "Value": "2>30",
                         "Description": ""}],
        "ProfessionDB": [],
        "SkillDB": [],
        "CompanionDB": [],
        "EnemyDB": [{"ID": 1001, "Name": "史莱姆", "Skill": "", "Path": "Slime"}],
        "ShopDB": []
    })");
}

// Hands the caught error back so that the caller can compare its parts. If loading succeeds, a
// failure is recorded and an empty error returned, so the caller can go on. Exceptions of other
// types are not caught.
ContentError LoadError(const platform::Json& json) {
    try {
        DataBaseID::FromJson(json);
    } catch (const ContentError& error) {
        return error;
    }
    ADD_FAILURE() << "loaded " << json.dump();
    return ContentError("");
}

}  // namespace

TEST(DataBaseTest, LoadsEveryListInOrder) {
    const DataBaseID db = DataBaseID::FromJson(SmallDataBase());
    ASSERT_EQ(db.ItemDB.size(), 1u);
    EXPECT_EQ(db.ItemDB[0]->ID, 101000001);
    EXPECT_EQ(db.ItemDB[0]->Name, "铁矿");
    EXPECT_EQ(db.ItemDB[0]->Path, "iron");
    EXPECT_EQ(db.AppearanceDB[0]->Type, "Helmet");
    EXPECT_EQ(db.AdventureDB[0]->Enemys, "1001*0>3");
    EXPECT_EQ(db.AdventureDB[0]->EquipLevel, 1);
    EXPECT_EQ(db.EnemyDB[0]->Path, "Slime");
    EXPECT_TRUE(db.ProfessionDB.empty());
}

// A row is named by its ID, or by # and its position from zero when the ID cannot be read or the
// row is no object. When the list itself is at fault, row and field are both empty. The value
// 4294967296 is 2 to the power 32: cut down to 32 bits it would become 0, a valid Status, so it
// must be refused instead of shortened.
TEST(DataBaseTest, BrokenRowsNameTheListRowAndField) {
    const struct {
        const char* what;
        std::function<void(platform::Json&)> spoil;
        const char* list;
        const char* row;
        const char* field;
    } cases[] = {
        {"missing field", [](auto& j) { j["ItemDB"][0].erase("Price"); }, "ItemDB", "101000001",
         "Price"},
        {"text as number", [](auto& j) { j["EnemyDB"][0]["Name"] = 5; }, "EnemyDB", "1001", "Name"},
        {"number as text", [](auto& j) { j["AdventureDB"][0]["Chapter"] = "1"; }, "AdventureDB",
         "1", "Chapter"},
        {"fraction", [](auto& j) { j["AdventureDB"][0]["Level"] = 1.5; }, "AdventureDB", "1",
         "Level"},
        {"too large", [](auto& j) { j["ItemDB"][0]["Status"] = 4294967296LL; }, "ItemDB",
         "101000001", "Status"},
        {"null", [](auto& j) { j["AppearanceDB"][0]["Path"] = nullptr; }, "AppearanceDB",
         "102000001", "Path"},
        {"unreadable id", [](auto& j) { j["EnemyDB"][0]["ID"] = "x"; }, "EnemyDB", "#0", "ID"},
        {"row not an object", [](auto& j) { j["ShopDB"].push_back(3); }, "ShopDB", "#0", ""},
        {"list missing", [](auto& j) { j.erase("SkillDB"); }, "SkillDB", "", ""},
        {"list not an array", [](auto& j) { j["CompanionDB"] = platform::Json::object(); },
         "CompanionDB", "", ""},
    };
    for (const auto& c : cases) {
        // A new document for each case, so that spoiled values do not pile up.
        platform::Json json = SmallDataBase();
        c.spoil(json);
        const ContentError error = LoadError(json);
        EXPECT_EQ(error.list, c.list) << c.what;
        EXPECT_EQ(error.row, c.row) << c.what;
        EXPECT_EQ(error.field, c.field) << c.what;
        // The list must also appear in the message text, not just in the error's own field.
        EXPECT_NE(std::string(error.what()).find(c.list), std::string::npos) << c.what;
    }
    // The outermost value has to be an object holding the lists; an array is refused even when
    // empty.
    EXPECT_THROW(DataBaseID::FromJson(platform::Json::array()), ContentError);
}

TEST(DataBaseTest, UnreadableFilesAreContentErrors) {
    const auto folder = std::filesystem::temp_directory_path();
    const auto broken = folder / "quillmere-broken-db.json";
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before LoadFile opens it.
    std::ofstream(broken) << "{\"ItemDB\": [";
    EXPECT_THROW(DataBaseID::LoadFile(broken), ContentError);
    // The brackets are complete this time, but the bytes ff and fe never occur in valid UTF-8.
    // Opening the stream again replaces the earlier text.
    std::ofstream(broken) << "{\"ItemDB\": [\"\xff\xfe\"]}";
    EXPECT_THROW(DataBaseID::LoadFile(broken), ContentError);
    std::filesystem::remove(broken);
    // A file that does not exist must give the same kind of error as an unreadable one.
    EXPECT_THROW(DataBaseID::LoadFile(folder / "quillmere-no-such-db.json"), ContentError);
}

TEST(DataBaseTest, ADeeplyNestedTextIsAContentErrorNamingTheFile) {
    // Printing a wrongly typed value in the message would recurse once per level.
    platform::Json json = SmallDataBase();
    // Emptying this name makes the text searched for below unique, since the other rows have names
    // that are not empty. The search also relies on dump() writing no spaces.
    json["ItemDB"][0]["Name"] = "";
    std::string text = json.dump();
    const std::string name = "\"Name\":\"\"";
    const std::size_t levels = 1'000'000;
    // A million brackets are opened and closed again, so the JSON is well formed and only its
    // depth can be the reason for refusal.
    text.replace(text.find(name), name.size(),
                 "\"Name\":" + std::string(levels, '[') + std::string(levels, ']'));
    const auto file = std::filesystem::temp_directory_path() / "quillmere-deep-db.json";
    std::ofstream(file) << text;
    try {
        DataBaseID::LoadFile(file);
        // Reached only if no exception was thrown. It records the failure without leaving the
        // test, so the file is still removed below.
        ADD_FAILURE() << "loaded";
    } catch (const ContentError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find("nested deeper"), std::string::npos) << message;
    }
    std::filesystem::remove(file);
}
