/*
 * Checks how stored save text becomes a record again, and what happens to text that cannot. The
 * tests put a save under the key in PlayerPrefs, through JsonUse::StoreRecord or by hand, then
 * call JsonUse::PlayerRead and look at the record, the isNewVersion flag and the stored text. A
 * save that is refused or cut down must also turn up whole among the copies put aside.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "DataBase/IdRange.h"
#include "Json/SaveBackups.h"
#include "SaveFolderFixture.h"
#include "Static/Deployment.h"
#include "platform/core/Clock.h"
#include "support/SavesAside.h"

namespace {

using platform::PlayerPrefs;

class PlayerReadTest : public SaveFolderTest {
protected:
    static const std::string& Key() { return Deployment::Get().saveKey; }
    static std::string Stored() { return PlayerPrefs::GetString(JsonUse::saveKeyName); }
    std::vector<std::string> KeptAside() const {
        return testsupport::SavesAside(SaveAside::unreadable);
    }
};

TEST_F(PlayerReadTest, FreshRecordSurvivesSaveAndRead) {
    JsonUse::StoreRecord(J_Data{});
    EXPECT_TRUE(Stored().starts_with("1.0.3\n"));

    const auto record = JsonUse::PlayerRead();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->adCount, 6);
    EXPECT_EQ(*record->equipEnhance, (J_Data::EquipEnhance{0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(record->itemSave_List.empty());
    EXPECT_TRUE(record->companionSave_List.empty());
    EXPECT_TRUE(record->adventureSave_List.empty());
    EXPECT_TRUE(record->appearanceSave_List.empty());
    EXPECT_TRUE(record->professionSave_List.empty());
    EXPECT_TRUE(record->skillSave_List.empty());
    EXPECT_TRUE(record->shopSave_List.empty());
    EXPECT_EQ(record->guideStep, 0);
    EXPECT_TRUE(JsonUse::isNewVersion);
}

// A missing save gives no record at all, unlike an empty stored text, which the next test reads as
// a new record with coin 0.
TEST_F(PlayerReadTest, NoStoredSaveGivesNoneAndKeepsTheVersionFlag) {
    EXPECT_EQ(JsonUse::PlayerRead(), std::nullopt);
    EXPECT_TRUE(JsonUse::isNewVersion);
}

TEST_F(PlayerReadTest, VersionLineDecidesIsNewVersion) {
    const std::string body = JsonUse::EncryptPieces(R"({"coin":42})", Key());
    // Where the version decides, flagBefore is the opposite of flagAfter, so a read that leaves
    // the flag alone fails. "1.0.2" turns true into false, yet its coin 42 is still read.
    struct Case {
        std::string stored;
        bool flagBefore;
        bool flagAfter;
        std::int64_t coin;
    };
    const Case cases[] = {
        {"1.0.3\n" + body, false, true, 42},
        {"1.0.2\n" + body, true, false, 42},
        {"1.0.3\r\n" + body, false, true, 42},
        {body, true, false, 42},  // no version line: the whole text is one cipher line
        {"", false, false, 0},    // empty: a new record, the flag untouched
        {"1.0.3\n\n\n", false, true, 0},
    };
    for (const auto& [stored, flagBefore, flagAfter, coin] : cases) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetString(JsonUse::saveKeyName, stored);
        // The flag is static and outlives a read, so each case has to set it again.
        JsonUse::isNewVersion = flagBefore;
        const auto record = JsonUse::PlayerRead();
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->coin, coin);
        EXPECT_EQ(JsonUse::isNewVersion, flagAfter);
    }
}

TEST_F(PlayerReadTest, EveryUnreadableSaveIsKeptUnderItsOwnName) {
    // One fixed second: every copy is made at the same moment and still gets a name of its own.
    platform::Clock::SetFixed(platform::DateTime{2026, 3, 1, 12, 0, 0});
    // Sixteen characters make a full AES-128 key, so only the key's value is wrong.
    const std::string otherKey = "fedcba9876543210";
    // The brackets balance, so this is correct JSON and only its depth of 100,000 can be refused.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The cases fail one stage later each time: Base64, decryption, UTF-8, JSON syntax, nesting
    // depth.
    std::vector<std::string> cases = {
        "1.0.3\nthis is not base64",
        "1.0.3\n" + JsonUse::EncryptPieces(R"({"coin":42})", otherKey),
        "1.0.3\n" + *JsonUse::AesEncrypt("\xff\xfe{}", Key()),
        "1.0.3\n" + JsonUse::EncryptPieces(R"({"coin":)", Key()),
        "1.0.3\n" + JsonUse::EncryptPieces(R"({"x":)" + deep + R"(,"coin":1})", Key()),
    };
    for (const auto& stored : cases) {
        // The nested save runs to hundreds of thousands of characters, so the trace shows only its
        // start.
        SCOPED_TRACE(stored.substr(0, 40));
        PlayerPrefs::SetString(JsonUse::saveKeyName, stored);
        try {
            JsonUse::PlayerRead();
            FAIL() << "an unreadable save was read";
        } catch (const SaveUnreadable& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("存档无法读取")) << error.what();
        }
        EXPECT_EQ(Stored(), stored);
    }
    // The game goes on with a new record; its saves leave the copies alone.
    JsonUse::StoreRecord(J_Data{});
    EXPECT_EQ(JsonUse::PlayerRead()->adCount, 6);
    // The lists are compared whole and in order. Equality also shows that the last case, still
    // stored when StoreRecord replaced it, was not kept twice.
    std::sort(cases.begin(), cases.end());
    EXPECT_EQ(KeptAside(), cases);
    platform::Clock::UseSystem();
}

TEST_F(PlayerReadTest, AFailedSaveLeavesTheStoredSaveUntouched) {
    J_Data saved;
    saved.coin = 7;
    JsonUse::StoreRecord(saved);
    const std::string before = Stored();

    J_Data broken;
    // A null entry makes StoreRecord throw. The old text survives only if the whole record is
    // encoded before the stored value is replaced.
    broken.shopSave_List.push_back(nullptr);
    EXPECT_ANY_THROW(JsonUse::StoreRecord(broken));
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(JsonUse::PlayerRead()->coin, 7);
}

// A stored bag of 40,000 entries, far past what play can make, would make every start crawl:
// the save is read as far as the bound, and kept whole beside it.
TEST_F(PlayerReadTest, ABagBeyondTheBoundIsReadAsFarAsItGoesAndKeptWhole) {
    J_Data huge;
    for (int i = 0; i < 40000; ++i) {
        huge.itemSave_List.push_back(
            std::make_shared<ItemSave>(IdRange::items.first, 1, i % 10, false, false));
    }
    JsonUse::StoreRecord(huge);
    const std::string stored = Stored();

    std::string notice;
    const auto record = JsonUse::PlayerRead(&notice);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->itemSave_List.size(), JsonUse::mostSavedItems);
    // With the bound at 10000 the last entry read is number 9999, so its level is 9.
    EXPECT_EQ(record->itemSave_List.back()->Level, (JsonUse::mostSavedItems - 1) % 10)
        << "the first entries, in order";
    EXPECT_NE(notice.find("背包里有40000件物品，超过存档能有的10000件"), std::string::npos)
        << notice;
    EXPECT_EQ(testsupport::SavesAside(SaveAside::cutDown), std::vector<std::string>{stored});

    // This replaces the huge save with the shortened one. The huge one is already aside, so it
    // must not become a backup too.
    JsonUse::StoreRecord(*record);
    EXPECT_TRUE(SaveBackups::List().size() == 1) << "the whole save is kept once, aside";
}

}  // namespace
