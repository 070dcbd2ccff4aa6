#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Json/SaveAside.h"
#include "Json/SaveBackups.h"
#include "SaveFolderFixture.h"
#include "Static/Deployment.h"
#include "platform/core/Clock.h"
#include "support/CoinSaves.h"

namespace {

using platform::PlayerPrefs;

class SaveBackupsTest : public SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        platform::Clock::SetFixed(platform::DateTime{2026, 3, 1, 12, 0, 0});
    }

    static void Save(std::int64_t coin, const std::string& savedAt = "2026/3/1 12:00:00") {
        J_Data record;
        record.coin = coin;
        record.lastSaveTime = savedAt;
        SaveAbout about;
        about.totalLevel = static_cast<std::int32_t>(coin * 10);
        about.power = coin * 1000;
        JsonUse::StoreRecord(record, about);
    }

    // The coins of the kept saves, as listed; -1 for one that cannot be read.
    static std::vector<std::int64_t> ListedCoins() {
        std::vector<std::int64_t> coins;
        for (const SaveBackup& backup : SaveBackups::List()) {
            try {
                coins.push_back(testsupport::CoinOf(PlayerPrefs::GetString(backup.key)));
            } catch (const SaveUnreadable&) {
                coins.push_back(-1);
            }
        }
        return coins;
    }
};

TEST_F(SaveBackupsTest, OnlySavesThatDifferAreKeptAndTheSixthPushesOutTheOldest) {
    Save(1);
    Save(1, "2026/3/1 12:05:00");  // the same game, saved later
    EXPECT_TRUE(SaveBackups::List().empty());

    for (std::int64_t coin = 2; coin <= 7; ++coin) {
        Save(coin);
        Save(coin);
    }
    EXPECT_EQ(testsupport::StoredCoin(), 7);
    EXPECT_EQ(ListedCoins(), (std::vector<std::int64_t>{6, 5, 4, 3, 2}));

    const SaveBackup newest = SaveBackups::List().front();
    EXPECT_EQ(newest.kind, SaveBackups::kind);
    EXPECT_EQ(newest.about.savedAt, "2026/3/1 12:00:00");
    EXPECT_EQ(newest.about.totalLevel, 60);
    EXPECT_EQ(newest.about.power, 6000);
    EXPECT_EQ(newest.Describe(), "备份  2026/3/1 12:00:00  总等级 60  战力 6000");
    EXPECT_EQ(PlayerPrefs::KeysStartingWith(SaveAside::KeyOf(SaveBackups::kind)).size(),
              2 * SaveBackups::kept)
        << "a backup pushed out leaves nothing behind";
}

TEST_F(SaveBackupsTest, ARestoreKeepsTheCurrentSaveSoItCanBeUndone) {
    Save(1);
    Save(2);
    Save(3);
    ASSERT_EQ(ListedCoins(), (std::vector<std::int64_t>{2, 1}));

    EXPECT_TRUE(SaveBackups::Restore(SaveBackups::List()[1]));
    EXPECT_EQ(testsupport::StoredCoin(), 1);
    EXPECT_EQ(ListedCoins(), (std::vector<std::int64_t>{3, 2, 1}));
    EXPECT_EQ(SaveBackups::AboutCurrent().totalLevel, 10) << "the restored save keeps its standing";

    EXPECT_TRUE(SaveBackups::Restore(SaveBackups::List()[0]));
    EXPECT_EQ(testsupport::StoredCoin(), 3);
    EXPECT_EQ(SaveBackups::AboutCurrent().power, 3000);

    // Restoring the game that is already current keeps nothing twice.
    Save(2);
    EXPECT_FALSE(SaveBackups::Restore(SaveBackups::List()[3]));
    EXPECT_EQ(ListedCoins(), (std::vector<std::int64_t>{3, 1, 3, 2, 1}));
}

TEST_F(SaveBackupsTest, ARestoreOfASaveThatIsGoneFailsAndChangesNothing) {
    Save(1);
    Save(2);
    const SaveBackup backup = SaveBackups::List().front();
    PlayerPrefs::DeleteKey(backup.key);
    EXPECT_THROW(SaveBackups::Restore(backup), std::runtime_error);
    EXPECT_EQ(testsupport::StoredCoin(), 2);
    EXPECT_TRUE(SaveBackups::List().empty());
}

TEST_F(SaveBackupsTest, SavesPutAsideAreListedWithTheirReasonAndCanBeRestored) {
    Save(1);
    const std::string unreadable = "1.0.3\nnot base64 at all!";
    PlayerPrefs::SetString(JsonUse::saveKeyName, unreadable);
    EXPECT_THROW(JsonUse::PlayerRead(), SaveUnreadable);

    Save(2);  // the game starts from a new record and saves it
    platform::Clock::Advance(60);
    Save(3);
    WriteFile(exportFolder / "save.txt", PlayerPrefs::GetString(JsonUse::saveKeyName));
    Save(4);
    ASSERT_TRUE(JsonUse::Read());
    EXPECT_EQ(testsupport::StoredCoin(), 3);

    const auto listed = SaveBackups::List();
    ASSERT_EQ(listed.size(), 5u);
    EXPECT_EQ(ListedCoins(), (std::vector<std::int64_t>{3, 2, -1, 4, -1}))
        << "backups first, then the saves put aside, newest first";
    const SaveBackup& replaced = listed[3];
    EXPECT_EQ(replaced.kind, SaveAside::replacedByImport);
    EXPECT_EQ(replaced.about.reason, "被导入的存档替换");
    EXPECT_EQ(replaced.about.power, 4000);
    EXPECT_EQ(replaced.Describe(),
              "导入前的存档  2026/3/1 12:00:00  总等级 40  战力 4000  原因：被导入的存档替换");
    const SaveBackup& broken = listed[4];
    EXPECT_EQ(broken.kind, SaveAside::unreadable);
    EXPECT_NE(broken.about.reason.find("第2行"), std::string::npos) << broken.about.reason;
    EXPECT_EQ(broken.about.savedAt, "2026/3/1 12:00:00") << "dated when it was put aside";
    EXPECT_FALSE(broken.about.totalLevel.has_value());

    EXPECT_TRUE(SaveBackups::Restore(replaced));
    EXPECT_EQ(testsupport::StoredCoin(), 4);
    EXPECT_TRUE(SaveBackups::AboutCurrent().reason.empty());
    EXPECT_TRUE(SaveBackups::Restore(broken));
    EXPECT_EQ(PlayerPrefs::GetString(JsonUse::saveKeyName), unreadable);
    EXPECT_EQ(ListedCoins(), (std::vector<std::int64_t>{4, 3, 3, 2, -1, 4, -1}))
        << "the saves put aside stay listed after a restore";
}

TEST_F(SaveBackupsTest, AStoredSaveWithNothingKeptBesideItIsDatedByItsOwnSaveTime) {
    J_Data record;
    record.lastSaveTime = "2025/12/31 23:59:59";
    PlayerPrefs::SetString(JsonUse::saveKeyName,
                           JsonUse::EncodeSaveText(record, Deployment::Get().saveKey));
    Save(1);
    const auto listed = SaveBackups::List();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].Describe(), "备份  2025/12/31 23:59:59  总等级 未知  战力 未知");
}

}  // namespace
