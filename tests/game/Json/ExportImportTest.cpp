/*
 * Exercises exporting the stored save to a text file and importing it again, with real files in a
 * test folder. Write copies the save from PlayerPrefs to the export folder and rotates the last
 * export to a second name through a scratch file; Read checks the file and then replaces the
 * stored save. Most failure tests make the same two points: the problem is reported once, and the
 * stored save or last export is unchanged. The tests at the end cover how the export folder is
 * chosen on each platform.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "DataBase/IdRange.h"
#include "Json/ExportFolder.h"
#include "Json/ExportRotation.h"
#include "SaveFolderFixture.h"
#include "Static/Deployment.h"
#include "Static/Settings.h"
#include "platform/core/Clock.h"
#include "platform/system/Environment.h"
#include "platform/system/ScratchFolder.h"
#include "platform/system/Utf8Path.h"
#include "support/SavesAside.h"
#include "support/ScopedEnvironment.h"

namespace {

namespace fs = std::filesystem;
using platform::PlayerPrefs;

class ExportImportTest : public SaveFolderTest {
protected:
    // Returns the exact text that was stored, so that tests can compare files byte by byte. It
    // overwrites the stored save, which matters to tests that call it more than once.
    std::string StoreSave(std::int64_t coin) {
        J_Data record;
        record.coin = coin;
        JsonUse::StoreRecord(record);
        return PlayerPrefs::GetString(JsonUse::saveKeyName);
    }

    // The newest export, the one before it, and the file a new export is written to before being
    // renamed into place.
    fs::path Latest() const { return exportFolder / "save.txt"; }
    fs::path Previous() const { return exportFolder / "save_temp.txt"; }
    fs::path Scratch() const { return exportFolder / "save_temp_temp.txt"; }
};

TEST_F(ExportImportTest, ExportWithoutASaveDoesNothing) {
    // Having nothing to export returns false but is not reported as an error.
    EXPECT_FALSE(JsonUse::Write());
    EXPECT_TRUE(Errors().empty());
    EXPECT_FALSE(fs::exists(exportFolder));
}

TEST_F(ExportImportTest, FirstExportCreatesTheFolderAndOnlySaveTxt) {
    const std::string save = StoreSave(1);
    ASSERT_TRUE(JsonUse::Write());
    EXPECT_EQ(ReadFile(Latest()), save);
    EXPECT_FALSE(fs::exists(Previous()));
    EXPECT_FALSE(fs::exists(Scratch()));
    EXPECT_EQ(Settings::jsonFile_Path, platform::Utf8FromPath(Latest()));
}

TEST_F(ExportImportTest, SecondExportKeepsThePreviousOneAndClearsAStaleScratchFile) {
    const std::string first = StoreSave(1);
    ASSERT_TRUE(JsonUse::Write());
    // Imitates an export that broke off halfway; the next one must replace this file, not fail on
    // it or publish its contents.
    WriteFile(Scratch(), "left over by an interrupted export");
    const std::string second = StoreSave(2);
    ASSERT_TRUE(JsonUse::Write());
    EXPECT_EQ(ReadFile(Latest()), second);
    EXPECT_EQ(ReadFile(Previous()), first);
    EXPECT_FALSE(fs::exists(Scratch()));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ExportImportTest, AFolderInTheWayFailsTheExportAndKeepsTheLastOne) {
    const std::string first = StoreSave(1);
    ASSERT_TRUE(JsonUse::Write());
    // Putting a file below the scratch name makes that name a non-empty folder, which can be
    // neither written as a file nor simply removed.
    WriteFile(Scratch() / "something", "x");
    StoreSave(2);
    EXPECT_FALSE(JsonUse::Write());
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(ReadFile(Latest()), first);
}

TEST_F(ExportImportTest, ARenameFailingKeepsTheLastExportAndNoScratchFile) {
    // Publish is called directly below, without Write, so the settings are prepared here.
    ExportFolder::ApplyToSettings();
    // First the last export is copied over the previous one, then the new one replaces it.
    const std::string previousAfter[] = {"export before it", "last export"};
    for (int failingCall = 1; failingCall <= 2; ++failingCall) {
        SCOPED_TRACE(failingCall);
        fs::remove_all(exportFolder);
        WriteFile(Latest(), "last export");
        WriteFile(Previous(), "export before it");
        int calls = 0;
        const auto failingRename = [&](const fs::path& from, const fs::path& to) {
            if (++calls == failingCall) {
                throw fs::filesystem_error("disk trouble", from, to,
                                           std::make_error_code(std::errc::io_error));
            }
            // Calls other than the failing one really rename, so the second pass reaches the
            // second step with the first one done.
            fs::rename(from, to);
        };
        EXPECT_THROW(ExportRotation::Publish("new export", failingRename), fs::filesystem_error);
        EXPECT_EQ(ReadFile(Latest()), "last export");
        EXPECT_EQ(ReadFile(Previous()), previousAfter[failingCall - 1]);
        EXPECT_FALSE(fs::exists(Scratch()));
    }
}

TEST_F(ExportImportTest, ExportThenImportRestoresTheSaveByteForByte) {
    const std::string save = StoreSave(123456789);
    ASSERT_TRUE(JsonUse::Write());
    // Empties the store, so the save found afterwards can have come from nowhere but the file.
    PlayerPrefs::DeleteAll();

    ASSERT_TRUE(JsonUse::Read());
    EXPECT_EQ(PlayerPrefs::GetString(JsonUse::saveKeyName), save);
    EXPECT_EQ(JsonUse::PlayerRead()->coin, 123456789);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ExportImportTest, ImportWithoutAFileCreatesTheFolderOnly) {
    const std::string save = StoreSave(5);
    // A missing file is no error, in contrast to one that exists but cannot be used.
    EXPECT_FALSE(JsonUse::Read());
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(fs::is_directory(exportFolder));
    EXPECT_EQ(PlayerPrefs::GetString(JsonUse::saveKeyName), save);
}

TEST_F(ExportImportTest, AFileThatIsNotOurSaveIsRefused) {
    const std::string save = StoreSave(5);
    // Wraps JSON in a proper version line and the right key, so that such a file is refused for
    // its content and not for its encryption.
    const auto ours = [](const std::string& json) {
        return "1.0.3\n" + JsonUse::EncryptPieces(json, Deployment::Get().saveKey);
    };
    // A rich save of several lines, then the same with a line dropped and two lines swapped.
    J_Data rich;
    rich.coin = 1000000;
    for (int i = 0; i < 8; ++i) {
        rich.itemSave_List.push_back(
            std::make_shared<ItemSave>(IdRange::items.first + i, 3, 2, false, true));
    }
    const std::string richText = JsonUse::EncodeSaveText(rich, Deployment::Get().saveKey);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= richText.size();) {
        // Without a further line break, find returns npos and min turns it into the text's length;
        // start then passes the end and the loop stops. For "a\nb" the pieces are "a" and "b".
        const auto end = std::min(richText.find('\n', start), richText.size());
        lines.push_back(richText.substr(start, end - start));
        start = end + 1;
    }
    ASSERT_GE(lines.size(), 4u);
    const auto joined = [](const std::vector<std::string>& parts) {
        std::string text;
        for (const auto& part : parts) {
            text += (text.empty() ? "" : "\n") + part;
        }
        return text;
    };
    auto dropped = lines;
    dropped.erase(dropped.begin() + 2);
    auto swapped = lines;
    std::swap(swapped[1], swapped[2]);

    // The cases go from foreign text, through a wrong key, to readable JSON with unknown or
    // wrongly typed fields. The 100000 nested brackets must be refused without exhausting the
    // stack, and the last two are genuine saves with damaged lines.
    const std::string files[] = {
        "hello, this is a shopping list",
        "",
        "1.0.3\n",
        "1.0.3\n" + JsonUse::EncryptPieces(R"({"coin":9})", "fedcba9876543210"),
        ours("{}"),
        ours(R"({"name":"shopping","items":[1,2]})"),
        ours(R"({"coin":"lots"})"),
        ours(R"({"adCount":6,"itemSave_List":[{"ID":101000001,"Count":"x"}]})"),
        ours(R"({"colorCha":[{"hairColor":[1,2,3]}]})"),
        ours(R"({"dropsWithoutUpgrade":[1,"x"]})"),
        ours(R"({"guideStep":"done"})"),
        ours(R"({"coin":1,"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}"),
        joined(dropped),
        joined(swapped),
    };
    for (const auto& content : files) {
        // Shortened because one of the files is far too long to print.
        SCOPED_TRACE(content.substr(0, 60));
        // Clears earlier reports, so the count of one below belongs to this file alone.
        ForgetErrors();
        WriteFile(Latest(), content);
        EXPECT_FALSE(JsonUse::Read());
        const auto errors = Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("不是本游戏可以读取的存档"), std::string::npos) << errors[0];
        EXPECT_EQ(PlayerPrefs::GetString(JsonUse::saveKeyName), save);
    }
    // A save is set aside when an import replaces it, so refused imports must leave no copies
    // behind.
    EXPECT_TRUE(testsupport::SavesAside(SaveAside::replacedByImport).empty());
}

// A save of 120,000 items used to pass import and then take ten minutes to open.
TEST_F(ExportImportTest, ASaveWithABagBeyondWhatTheGameCanHoldIsRefused) {
    const std::string save = StoreSave(5);
    J_Data huge;
    for (int i = 0; i < 40000; ++i) {
        huge.itemSave_List.push_back(
            std::make_shared<ItemSave>(IdRange::items.first, 1, 0, false, false));
    }
    WriteFile(Latest(), JsonUse::EncodeSaveText(huge, Deployment::Get().saveKey));
    EXPECT_FALSE(JsonUse::Read());
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    // The message must name both numbers, the 40000 items found and the limit of 10000.
    EXPECT_NE(errors[0].find("背包里有40000件物品，超过存档能有的10000件"), std::string::npos)
        << errors[0];
    EXPECT_EQ(PlayerPrefs::GetString(JsonUse::saveKeyName), save);
}

TEST_F(ExportImportTest, AnOlderRecordIsImportedAndFilledLikeAStoredOne) {
    StoreSave(5);
    // This record has just two fields and an older version line. Fields it lacks get their
    // defaults, such as 6 for adCount, and isNewVersion stays false.
    WriteFile(Latest(), "1.0.2\n" + JsonUse::EncryptPieces(R"({"coin":9,"gem":2})",
                                                           Deployment::Get().saveKey));
    ASSERT_TRUE(JsonUse::Read());
    const auto record = JsonUse::PlayerRead();
    EXPECT_EQ(record->coin, 9);
    EXPECT_EQ(record->adCount, 6);
    EXPECT_EQ(record->dropsWithoutUpgrade, J_Data::DropCounts{}) << "no drops counted yet";
    EXPECT_EQ(record->guideStep, 0);
    EXPECT_FALSE(JsonUse::isNewVersion);
}

TEST_F(ExportImportTest, AFileWithAByteOrderMarkIsReadWithoutIt) {
    const std::string save = StoreSave(77);
    // These three bytes are the UTF-8 byte order mark, which some text editors put at the start of
    // a file they save.
    WriteFile(Latest(), "\xEF\xBB\xBF" + save);
    PlayerPrefs::DeleteAll();

    ASSERT_TRUE(JsonUse::Read());
    EXPECT_EQ(PlayerPrefs::GetString(JsonUse::saveKeyName), save);
    // Cleared first, so that a true value below must come from PlayerRead recognising the version
    // line.
    JsonUse::isNewVersion = false;
    EXPECT_EQ(JsonUse::PlayerRead()->coin, 77);
    EXPECT_TRUE(JsonUse::isNewVersion) << "the version line is read without the mark";
}

TEST_F(ExportImportTest, EverySaveAnImportReplacesIsKeptAside) {
    // With the clock fixed, both imports happen at the same moment, so the copies cannot be told
    // apart by time and still neither may overwrite the other.
    platform::Clock::SetFixed(platform::DateTime{2026, 3, 1, 12, 0, 0});
    const std::string first = StoreSave(1);
    WriteFile(Latest(), StoreSave(2));
    // StoreSave(2) has just replaced the stored save while producing the file, so the first one is
    // put back. The first import then sets it aside, and the second sets aside the save that the
    // first import stored.
    PlayerPrefs::SetString(JsonUse::saveKeyName, first);
    ASSERT_TRUE(JsonUse::Read());
    const std::string second = PlayerPrefs::GetString(JsonUse::saveKeyName);
    ASSERT_TRUE(JsonUse::Read());

    std::vector<std::string> expected = {first, second};
    // The order of the encrypted texts cannot be known in advance, so the expected list is sorted
    // for the comparison.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(testsupport::SavesAside(SaveAside::replacedByImport), expected);
}

TEST_F(ExportImportTest, AFolderNamedLikeTheFileIsAnError) {
    const std::string save = StoreSave(5);
    // Something does exist at the file's name here, so unlike a missing file this must be
    // reported.
    fs::create_directories(Latest());
    EXPECT_FALSE(JsonUse::Read());
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetString(JsonUse::saveKeyName), save);
}

#ifndef _WIN32
// A FIFO or a device in place of an export file must neither hang the game nor fill its memory.
TEST_F(ExportImportTest, AFifoOrADeviceAsTheExportFileIsRefusedNamingIt) {
    const std::string save = StoreSave(5);
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "a FIFO" : "/dev/zero");
        fs::remove_all(exportFolder);
        fs::create_directories(exportFolder);
        if (fifo) {
            // Opening a FIFO for reading normally waits until someone writes to it, and /dev/zero
            // never reaches an end, so a plain read would hang or use up memory.
            ASSERT_EQ(mkfifo(Latest().c_str(), 0600), 0);
        } else {
            fs::create_symlink("/dev/zero", Latest());
        }
        ForgetErrors();
        EXPECT_FALSE(JsonUse::Read());
        EXPECT_FALSE(JsonUse::Write());
        const auto errors = Errors();
        // One error from Read and one from Write, which also has to deal with the last export
        // because it keeps it as the previous one.
        ASSERT_EQ(errors.size(), 2u);
        for (const std::string& error : errors) {
            EXPECT_NE(error.find(platform::Utf8FromPath(Latest())), std::string::npos) << error;
        }
        EXPECT_EQ(PlayerPrefs::GetString(JsonUse::saveKeyName), save);
    }
}

// Another program's link at the scratch name must not make the export overwrite its target.
TEST_F(ExportImportTest, ALinkPlantedAtTheScratchNameIsLeftUntouched) {
    StoreSave(1);
    ASSERT_TRUE(JsonUse::Write());
    const fs::path target = root / "elsewhere.txt";
    WriteFile(target, "not the game's");
    // A plain leftover file at this name is replaced, but writing through a link would change the
    // file it points to, so the export must fail instead.
    fs::create_symlink(target, Scratch());
    StoreSave(2);
    EXPECT_FALSE(JsonUse::Write());
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(platform::Utf8FromPath(Scratch())), std::string::npos) << errors[0];
    EXPECT_EQ(ReadFile(target), "not the game's");
    // The link itself must survive too, not just the file behind it.
    EXPECT_TRUE(fs::is_symlink(Scratch()));
}
#endif

#ifdef _WIN32

TEST(ExportFolder, IsQuillmereInTheDownloadsKnownFolderUnlessTheEnvironmentNamesOne) {
    ScopedEnvironment environment;
    environment.Set("QUILLMERE_EXPORT_DIR", std::nullopt);
    const auto profile = platform::PathFromUtf8(platform::Environment::Get("USERPROFILE").value());
    EXPECT_EQ(ExportFolder::Get(), profile / "Downloads" / "Quillmere");

    // A name outside ASCII shows that the path survives the trip through a UTF-8 environment
    // variable. It is used as given, without the subfolder added under Downloads.
    const auto named = fs::temp_directory_path() / u8"存档导出";
    environment.Set("QUILLMERE_EXPORT_DIR", platform::Utf8FromPath(named));
    EXPECT_EQ(ExportFolder::Get(), named);
}

#else

// Goes from the weakest source to the strongest. Earlier settings stay in place while a stronger
// one is added, so each new result shows that it takes precedence.
TEST(ExportFolder, FollowsTheEnvironmentInOrder) {
    const fs::path home = platform::CreateScratchFolder("quillmere-home-");
    ScopedEnvironment environment;
    // Points HOME at a scratch folder, so the settings file written below does not touch the real
    // user's.
    environment.Set("HOME", platform::Utf8FromPath(home));
    // Unset so that the user-dirs file is looked for under HOME/.config, where this test writes
    // it.
    environment.Set("XDG_CONFIG_HOME", std::nullopt);
    environment.Set("XDG_DOWNLOAD_DIR", std::nullopt);
    environment.Set("QUILLMERE_EXPORT_DIR", std::nullopt);

    EXPECT_EQ(ExportFolder::Get(), home / "Downloads" / "Quillmere");

    fs::create_directories(home / ".config");
    // The literal $HOME goes into the file, as is usual in user-dirs.dirs, and has to be expanded
    // when it is read.
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_DOWNLOAD_DIR=\"$HOME/下载\"\n";
    EXPECT_EQ(ExportFolder::Get(), home / "下载" / "Quillmere");

    environment.Set("XDG_DOWNLOAD_DIR", "/srv/dl");
    EXPECT_EQ(ExportFolder::Get(), fs::path("/srv/dl/Quillmere"));

    // Names the export folder itself, so no subfolder is appended, unlike the download folders
    // above.
    environment.Set("QUILLMERE_EXPORT_DIR", "/tmp/exports");
    EXPECT_EQ(ExportFolder::Get(), fs::path("/tmp/exports"));
    fs::remove_all(home);
}

#endif

}  // namespace
