/*
 * Checks how earlier saves are kept beside the current one, listed and restored. The current save
 * lives in PlayerPrefs; when StoreRecord replaces it with a different game, the old one becomes a
 * numbered backup file, while unreadable saves and those replaced by an import are put aside under
 * other names. SaveBackups::List gives both groups, and SaveBackups::Restore makes one of them
 * current again. The tests tell saves apart by their coin.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Json/SaveAside.h"
#include "Json/SaveBackups.h"
#include "Json/SaveFile.h"
#include "SaveFolderFixture.h"
#include "Static/Deployment.h"
#include "platform/core/Clock.h"
#include "platform/system/Utf8Path.h"
#include "support/CoinSaves.h"
#include "support/SavesAside.h"

namespace {

namespace fs = std::filesystem;
using platform::PlayerPrefs;

class SaveBackupsTest : public SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        // A clock that stands still lets the expected texts carry a fixed date, and means the
        // order of the backups cannot come from the time.
        platform::Clock::SetFixed(platform::DateTime{2026, 3, 1, 12, 0, 0});
    }

    // Level and power are derived from the coin, so a description attached to the wrong save
    // shows: coin 6 must come with level 60 and power 6000.
    static void Save(std::int64_t coin, const std::string& savedAt = "2026/3/1 12:00:00") {
        J_Data record;
        record.coin = coin;
        record.lastSaveTime = savedAt;
        SaveAbout about;
        about.totalLevel = static_cast<std::int32_t>(coin * 10);
        about.power = coin * 1000;
        JsonUse::StoreRecord(record, about);
    }

    // Encodes a save without storing it, so no backup is made and no SaveAbout is recorded.
    static std::string SaveText(std::int64_t coin) {
        J_Data record;
        record.coin = coin;
        return JsonUse::EncodeSaveText(record, Deployment::Get().saveKey);
    }

    // The coins of the kept saves, as listed; -1 for one that cannot be read.
    static std::vector<std::int64_t> ListedCoins() {
        std::vector<std::int64_t> coins;
        for (const SaveBackup& backup : SaveBackups::List()) {
            try {
                // The coin comes from the file itself, not from the listed description, so this
                // shows what a restore would bring back.
                coins.push_back(testsupport::CoinOf(SaveFile::Read(backup.file)));
            } catch (const SaveUnreadable&) {
                coins.push_back(-1);
            }
        }
        return coins;
    }

    // Writes a value of any type under the save's key, as another program could.
    void StoreRaw(const std::string& sqlValue) const {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(platform::Utf8FromPath(dataFolder / PlayerPrefs::kFileName).c_str(),
                               &other),
                  SQLITE_OK);
        // The value goes in unquoted, as an SQL literal, so a caller can write a blob such as
        // x'00ff41', which PlayerPrefs::SetString takes no argument for.
        const std::string sql = "INSERT OR REPLACE INTO prefs VALUES ('" + JsonUse::saveKeyName +
                                "', " + sqlValue + ")";
        EXPECT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
    }
};

TEST_F(SaveBackupsTest, OnlySavesThatDifferAreKeptAndTheSixthPushesOutTheOldest) {
    Save(1);
    Save(1, "2026/3/1 12:05:00");  // the same game, saved later
    EXPECT_TRUE(SaveBackups::List().empty());
    // Reading and saving again must not make the same game count as a different one.
    JsonUse::PlayerRead();
    Save(1, "2026/3/1 12:06:00");  // and again after the game read it back
    EXPECT_TRUE(SaveBackups::List().empty());

    // The first Save of each pair backs up the coin before it and the second adds nothing. Coins 1
    // to 6 are replaced in turn, and with five kept, coin 1 drops out.
    for (std::int64_t coin = 2; coin <= 7; ++coin) {
        Save(coin);
        Save(coin);
    }
    EXPECT_EQ(testsupport::StoredCoin(), 7);
    EXPECT_EQ(ListedCoins(), (std::vector<std::int64_t>{6, 5, 4, 3, 2}));

    const SaveBackup newest = SaveBackups::List().front();
    EXPECT_EQ(newest.kind, SaveBackups::kind);
    EXPECT_TRUE(newest.restorable);
    EXPECT_EQ(newest.about.savedAt, "2026/3/1 12:00:00");
    EXPECT_EQ(newest.about.totalLevel, 60);
    EXPECT_EQ(newest.about.power, 6000);
    EXPECT_EQ(newest.Describe(), "备份  2026/3/1 12:00:00  总等级 60  战力 6000");
    std::size_t filesLeft = 0;
    for (const auto& entry : fs::directory_iterator(dataFolder)) {
        filesLeft += entry.path().filename().string().starts_with(SaveBackups::kind) ? 1 : 0;
    }
    // A backup takes two files, so five backups leave ten. A rotation that deleted only one of the
    // two would leave more.
    EXPECT_EQ(filesLeft, 2 * SaveBackups::kept) << "a backup pushed out leaves nothing behind";
}

TEST_F(SaveBackupsTest, ARestoreKeepsTheCurrentSaveSoItCanBeUndone) {
    Save(1);
    Save(2);
    Save(3);
    ASSERT_EQ(ListedCoins(), (std::vector<std::int64_t>{2, 1}));

    // Coin 3 was current and moves to the front of the backups. The restored coin 1 stays in the
    // list as well.
    EXPECT_TRUE(SaveBackups::Restore(SaveBackups::List()[1]));
    EXPECT_EQ(testsupport::StoredCoin(), 1);
    EXPECT_EQ(ListedCoins(), (std::vector<std::int64_t>{3, 2, 1}));
    EXPECT_EQ(SaveBackups::AboutCurrent().totalLevel, 10) << "the restored save keeps its standing";

    // Coin 1 is kept in turn, although an older copy of it exists: only the newest backup, coin 3
    // here, stops a save from being kept again.
    EXPECT_TRUE(SaveBackups::Restore(SaveBackups::List()[0]));
    EXPECT_EQ(testsupport::StoredCoin(), 3);
    EXPECT_EQ(SaveBackups::AboutCurrent().power, 3000);

    // Restoring the game that is already current keeps nothing twice.
    Save(2);
    // Entry 3 is coin 2, the current game, so Restore returns false and the list stays as it was.
    EXPECT_FALSE(SaveBackups::Restore(SaveBackups::List()[3]));
    EXPECT_EQ(ListedCoins(), (std::vector<std::int64_t>{3, 1, 3, 2, 1}));
}

TEST_F(SaveBackupsTest, ARestoreOfASaveThatIsGoneFailsAndChangesNothing) {
    Save(1);
    Save(2);
    const SaveBackup backup = SaveBackups::List().front();
    fs::remove(backup.file);
    // The backup must be read before the store is touched, or a failed restore would cost the
    // current save.
    EXPECT_THROW(SaveBackups::Restore(backup), std::runtime_error);
    EXPECT_EQ(testsupport::StoredCoin(), 2);
    EXPECT_TRUE(SaveBackups::List().empty());
}

// An unreadable copy restored would start a new game at the next launch, and five saves later
// the real save would be gone from every kept copy.
TEST_F(SaveBackupsTest, SavesPutAsideAreListedAsWhatTheyAreAndOnlyReadableOnesRestored) {
    Save(1);
    const std::string unreadable = "1.0.3\nnot base64 at all!";
    // Written past StoreRecord, so coin 1 is overwritten without a backup and never appears in the
    // list below.
    PlayerPrefs::SetString(JsonUse::saveKeyName, unreadable);
    EXPECT_THROW(JsonUse::PlayerRead(), SaveUnreadable);

    Save(2);  // the game starts from a new record and saves it
    // Gives the save put aside by the import a later moment than the unreadable one, which settles
    // their order in the list.
    platform::Clock::Advance(60);
    Save(3);
    // The current save, coin 3, becomes the file to import. Coin 4 is then stored, so the import
    // has a different game to replace.
    WriteFile(exportFolder / "save.txt", PlayerPrefs::GetString(JsonUse::saveKeyName));
    Save(4);
    ASSERT_TRUE(JsonUse::Read());
    EXPECT_EQ(testsupport::StoredCoin(), 3);

    const auto listed = SaveBackups::List();
    EXPECT_EQ(ListedCoins(), (std::vector<std::int64_t>{3, 2, 4, -1}))
        << "backups first, then the saves put aside, newest first; the unreadable save once";
    ASSERT_EQ(listed.size(), 4u);
    const SaveBackup& replaced = listed[2];
    EXPECT_EQ(replaced.kind, SaveAside::replacedByImport);
    EXPECT_EQ(replaced.about.reason, "被导入的存档替换");
    EXPECT_EQ(replaced.about.power, 4000);
    // The date is the record's own lastSaveTime, the default of Save, although the clock has moved
    // on since.
    EXPECT_EQ(replaced.Describe(),
              "导入前的存档  2026/3/1 12:00:00  总等级 40  战力 4000  原因：被导入的存档替换");
    const SaveBackup& broken = listed[3];
    EXPECT_EQ(broken.kind, SaveAside::unreadable);
    EXPECT_FALSE(broken.restorable);
    EXPECT_NE(broken.about.reason.find("第2行"), std::string::npos) << broken.about.reason;
    EXPECT_EQ(broken.about.savedAt, "2026/3/1 12:00:00") << "dated when it was put aside";
    EXPECT_TRUE(broken.Describe().ends_with("不能恢复")) << broken.Describe();

    EXPECT_TRUE(SaveBackups::Restore(replaced));
    EXPECT_EQ(testsupport::StoredCoin(), 4);
    // The reason told why the save was put aside, so it must not follow the save back into the
    // store.
    EXPECT_TRUE(SaveBackups::AboutCurrent().reason.empty());
    EXPECT_THROW(SaveBackups::Restore(broken), SaveUnreadable);
    EXPECT_EQ(testsupport::StoredCoin(), 4) << "a refused restore changes nothing";
    EXPECT_EQ(ListedCoins(), (std::vector<std::int64_t>{3, 2, 4, -1}))
        << "the save the restore replaced was the newest backup already";
}

TEST_F(SaveBackupsTest, ADamagedNewestBackupIsListedButNotOffered) {
    Save(1);
    Save(2);
    Save(3);
    WriteFile(SaveBackups::List().front().file, "1.0.3\ngarbage");
    const auto listed = SaveBackups::List();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_FALSE(listed[0].restorable);
    // Restore checks the save itself and does not rely on the caller having looked at restorable.
    EXPECT_THROW(SaveBackups::Restore(listed[0]), SaveUnreadable);
    ASSERT_TRUE(SaveBackups::NewestRestorable());
    // The search passes over the damaged coin 2 and offers coin 1, the next older backup.
    EXPECT_EQ(SaveBackups::NewestRestorable()->file, listed[1].file);
}

TEST_F(SaveBackupsTest, AStoredSaveWithNothingKeptBesideItIsDatedByItsOwnSaveTime) {
    J_Data record;
    record.lastSaveTime = "2025/12/31 23:59:59";
    // Stored without a SaveAbout. When Save(1) replaces it, only the date can be taken from the
    // record, so level and power are shown as unknown.
    PlayerPrefs::SetString(JsonUse::saveKeyName,
                           JsonUse::EncodeSaveText(record, Deployment::Get().saveKey));
    Save(1);
    const auto listed = SaveBackups::List();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].Describe(), "备份  2025/12/31 23:59:59  总等级 未知  战力 未知");
}

// The backups protect the store, so losing the store must not lose them.
TEST_F(SaveBackupsTest, BackupsOutliveAStoreOverwrittenByAnotherProgram) {
    Save(1);
    Save(2);
    Save(3);
    PlayerPrefs::Close();
    // SQLite could bring rows back from a leftover write-ahead log, so the log and its
    // shared-memory file go too. An empty main file then opens as a new database.
    fs::remove(dataFolder / (std::string(PlayerPrefs::kFileName) + "-wal"));
    fs::remove(dataFolder / (std::string(PlayerPrefs::kFileName) + "-shm"));
    WriteFile(dataFolder / PlayerPrefs::kFileName, "");
    PlayerPrefs::Open(dataFolder);
    EXPECT_EQ(JsonUse::CheckStoredSave(), JsonUse::StoredSave::missing);
    EXPECT_EQ(ListedCoins(), (std::vector<std::int64_t>{2, 1}));
    const auto newest = SaveBackups::NewestRestorable();
    ASSERT_TRUE(newest);
    SaveBackups::Restore(*newest);
    EXPECT_EQ(testsupport::StoredCoin(), 2);
}

TEST_F(SaveBackupsTest, KeptRowsOfAnEarlierVersionMoveIntoFilesAndNothingIsLost) {
    Save(9);
    PlayerPrefs::SetString("PlayerSave.backup-0000000001", SaveText(1));
    PlayerPrefs::SetString("PlayerSave.backup-0000000001.about",
                           R"({"savedAt":"2026/2/1 8:00:00","reason":"","totalLevel":5})");
    PlayerPrefs::SetString("PlayerSave.backup-0000000002", SaveText(2));
    PlayerPrefs::SetString("PlayerSave.unreadable-save-20260201-080000", "1.0.3\nbroken");
    // An earlier version also wrote the copies put aside as files.
    WriteFile(dataFolder / "unreadable-save-20260201-080000.txt", "1.0.3\nbroken");
    // Used as a file name, this row's name would climb out of the save folder.
    PlayerPrefs::SetString("PlayerSave.../../outside", SaveText(3));

    // Nothing else runs after the rows are written, so it is List that moves them into files. The
    // broken save, present as both row and file, is listed once.
    EXPECT_EQ(ListedCoins(), (std::vector<std::int64_t>{2, 1, -1}));
    const auto listed = SaveBackups::List();
    EXPECT_EQ(listed[1].about.totalLevel, 5);
    EXPECT_EQ(listed[1].about.savedAt, "2026/2/1 8:00:00");
    EXPECT_EQ(PlayerPrefs::KeysStartingWith("PlayerSave."),
              std::vector<std::string>{"PlayerSave.about"});
    EXPECT_FALSE(fs::exists(root / "outside.txt"));
    EXPECT_EQ(testsupport::CoinOf(SaveFile::Read(SaveFile::Of("moved-row"))), 3)
        << "a row of a strange name is kept under a plain one";
    Save(10);
    // Coin 9 needs a number above the moved rows' 1 and 2, or it would sort as older than they
    // are.
    EXPECT_EQ(ListedCoins(), (std::vector<std::int64_t>{9, 2, 1, -1}))
        << "the rotation goes on after the rows' numbers";
}

TEST_F(SaveBackupsTest, ABackupNumberedAtTheTopOfTheRangeKeepsFiveInOrder) {
    // This is the highest unsigned 64-bit number, and one more would wrap to 0. The newest backup
    // ends up as number 8, so the numbering has started again from low numbers.
    SaveFile::Write(SaveFile::Of("backup-18446744073709551615"), SaveText(1), SaveAbout{});
    SaveFile::Write(SaveFile::Of("backup-not-a-number"), SaveText(0), SaveAbout{});
    // Save(2) has nothing to replace, so the loop backs up coins 2 to 7, of which the last five
    // remain.
    for (std::int64_t coin = 2; coin <= 8; ++coin) {
        Save(coin);
    }
    EXPECT_EQ(ListedCoins(), (std::vector<std::int64_t>{7, 6, 5, 4, 3}));
    EXPECT_EQ(SaveFile::NameOf(SaveBackups::List().front().file), "backup-0000000008");
}

// A stored value another program wrote as a blob or a number is no save, but it is kept.
TEST_F(SaveBackupsTest, AStoredSaveThatIsNotTextIsPutAsideBeforeItIsReplaced) {
    for (const std::string value : {"x'00ff41'", "12345"}) {
        SCOPED_TRACE(value);
        StoreRaw(value);
        Save(1);
        StoreRaw(value);
        EXPECT_THROW(JsonUse::PlayerRead(), SaveUnreadable);
        EXPECT_EQ(testsupport::SavesAside(SaveAside::unreadable).size(), 2u)
            << "kept when replaced and when read";
        // Clears the copies so that the next value is counted from zero.
        for (const auto& file : SaveFile::Named(SaveAside::unreadable)) {
            fs::remove(file);
        }
    }
}

}  // namespace
