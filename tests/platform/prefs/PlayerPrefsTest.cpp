/*
 * Tests PlayerPrefs, a static key-value store kept in an SQLite file, through its public calls and
 * by handling the file directly. SetUp opens a store in a fresh folder; tests that prepare or
 * damage the file close the store first, change the file, then open it again. Reopening is also
 * how they show that a value reached the file. Refused writes surface in two ways: a plain Set
 * call tells the WriteRefused subscribers, while InOneWrite throws PrefsError, as a failed Open
 * does.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DataFolder.h"
#include "platform/system/ScratchFolder.h"
#include "platform/system/Utf8Path.h"

namespace {

namespace fs = std::filesystem;
using platform::PlayerPrefs;
using platform::PrefsError;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// sqlite3_open creates a missing file, so this can also build a database from nothing. A failed
// ASSERT_EQ leaves this helper alone, not the test that called it.
void RunSql(const fs::path& path, const std::string& sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(platform::Utf8FromPath(path).c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database);
    sqlite3_close(database);
}

#ifndef _WIN32
std::string IntegrityOf(const fs::path& path) {
    sqlite3* database = nullptr;
    // Opened read-only so that the check neither creates a missing file nor alters the one under
    // test.
    sqlite3_open_v2(platform::Utf8FromPath(path).c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "PRAGMA integrity_check", -1, &statement, nullptr);
    std::string result = "no answer";
    if (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
        // The text belongs to the statement, so it is copied before the finalize below.
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return result;
}
#endif

class PlayerPrefsTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = platform::CreateScratchFolder("quillmere-prefs-");
        // Whatever opens lazily stays inside the test's folder, never the player's.
        platform::DataFolder::Set(folder_ / "data");
        PlayerPrefs::Open(folder_);
    }
    // The store is closed first, as Windows will not remove a file that is still open.
    void TearDown() override {
        PlayerPrefs::Close();
        platform::DataFolder::Reset();
        fs::remove_all(folder_);
    }
    fs::path File() const { return folder_ / PlayerPrefs::kFileName; }

    fs::path folder_;
};

TEST_F(PlayerPrefsTest, ValuesOfEveryTypeSurviveClosingAndOpening) {
    PlayerPrefs::SetInt("currentChapter", 7);
    PlayerPrefs::SetInt("min", INT_MIN);
    PlayerPrefs::SetInt("max", INT_MAX);
    PlayerPrefs::SetFloat("timeScale", 2);
    // 0.1f has no exact binary form and FLT_TRUE_MIN is subnormal, so the exact comparisons below
    // fail if a float loses precision on its way through the file.
    PlayerPrefs::SetFloat("music", 0.1f);
    PlayerPrefs::SetFloat("tiny", FLT_TRUE_MIN);
    PlayerPrefs::SetFloat("far", -INFINITY);
    PlayerPrefs::SetString("PlayerSave", "1.0.3\nAAAA\n");
    PlayerPrefs::SetString("name", "勇者");
    PlayerPrefs::SetString("empty", "");
    // The empty key is a key like others, and the length 10 (3 + 1 + 6) carries the value past its
    // NUL.
    PlayerPrefs::SetString("", std::string("nul\0inside", 10));
    PlayerPrefs::Close();
    PlayerPrefs::Open(folder_);

    EXPECT_EQ(PlayerPrefs::GetInt("currentChapter", 1), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetInt("max"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetFloat("timeScale", 1), 2);
    EXPECT_EQ(PlayerPrefs::GetFloat("music"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), FLT_TRUE_MIN);
    EXPECT_EQ(PlayerPrefs::GetFloat("far"), -INFINITY);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerSave"), "1.0.3\nAAAA\n");
    EXPECT_EQ(PlayerPrefs::GetString("name"), "勇者");
    // A stored empty string is not a missing key: the default stays unused.
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::GetString(""), std::string("nul\0inside", 10));
}

TEST_F(PlayerPrefsTest, MissingKeysGiveTheDefault) {
    EXPECT_FALSE(PlayerPrefs::HasKey("HasKnowSkillPanel"));
    EXPECT_EQ(PlayerPrefs::GetInt("HasKnowSkillPanel"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("currentChapter", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("timeScale", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerSave"), "");
    EXPECT_EQ(PlayerPrefs::GetString("PlayerSave", "none"), "none");
}

TEST_F(PlayerPrefsTest, ReadingWithAnotherTypeConvertsOnlyBetweenNumbers) {
    struct Case {
        std::function<void()> store;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // -1 and "dflt" are the defaults passed below, so they mark a refused conversion. A float
    // reads as an int if it is whole and fits: 4.0 gives 4, while 2.5 has a fraction and 3e9 lies
    // beyond INT_MAX, 2147483647. Text is not parsed, so "5" gives no number.
    const std::vector<Case> cases = {
        {[] { PlayerPrefs::SetInt("k", 3); }, 3, 3.0f, "dflt"},
        {[] { PlayerPrefs::SetFloat("k", 4.0f); }, 4, 4.0f, "dflt"},
        {[] { PlayerPrefs::SetFloat("k", 2.5f); }, -1, 2.5f, "dflt"},
        {[] { PlayerPrefs::SetFloat("k", 3e9f); }, -1, 3e9f, "dflt"},
        {[] { PlayerPrefs::SetFloat("k", INFINITY); }, -1, INFINITY, "dflt"},
        {[] { PlayerPrefs::SetString("k", "5"); }, -1, -1.0f, "5"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // All cases use one key, so each store after the first also replaces the value before it,
        // at times with another type.
        cases[i].store();
        EXPECT_TRUE(PlayerPrefs::HasKey("k")) << i;
        EXPECT_EQ(PlayerPrefs::GetInt("k", -1), cases[i].asInt) << i;
        EXPECT_EQ(PlayerPrefs::GetFloat("k", -1), cases[i].asFloat) << i;
        EXPECT_EQ(PlayerPrefs::GetString("k", "dflt"), cases[i].asString) << i;
    }
}

TEST_F(PlayerPrefsTest, DeletingRemovesOnlyWhatWasAskedFor) {
    PlayerPrefs::SetInt("soundFx", 1);
    PlayerPrefs::SetString("PlayerSave", "x");
    PlayerPrefs::DeleteKey("soundFx");
    PlayerPrefs::DeleteKey("never-set");
    EXPECT_FALSE(PlayerPrefs::HasKey("soundFx"));
    EXPECT_EQ(PlayerPrefs::GetInt("soundFx", 9), 9);
    EXPECT_TRUE(PlayerPrefs::HasKey("PlayerSave"));

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Close();
    PlayerPrefs::Open(folder_);
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerSave"));
}

TEST_F(PlayerPrefsTest, NaNIsRefusedAndTheOldValueKept) {
    PlayerPrefs::SetFloat("music", 0.5f);
    // A bad argument throws at once here, unlike a plain write the file refuses, which is reported
    // to subscribers.
    EXPECT_THROW(PlayerPrefs::SetFloat("music", NAN), std::invalid_argument);
    EXPECT_EQ(PlayerPrefs::GetFloat("music"), 0.5f);
}

TEST_F(PlayerPrefsTest, OpensLazilyInTheDataFolder) {
    PlayerPrefs::Close();
    PlayerPrefs::SetInt("isSoundOn", 1);
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    // The data folder set in SetUp lies below folder_, so this path tells the lazily opened file
    // from the one SetUp opened.
    EXPECT_TRUE(fs::exists(folder_ / "data" / PlayerPrefs::kFileName));
}

TEST_F(PlayerPrefsTest, AnEmptyFileLeftByAnInterruptedFirstStartIsUsed) {
    PlayerPrefs::Close();
    fs::remove(File());
    // SQLite takes a file of zero bytes for an empty database, so Open has to lay out its table
    // here rather than refuse the file.
    std::ofstream(File()).close();
    PlayerPrefs::Open(folder_);
    PlayerPrefs::SetInt("n", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("n"), 1);
}

TEST_F(PlayerPrefsTest, AFileThatIsNotOursIsReportedAndLeftUntouched) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    // Ownership takes both the mark and the layout: application_id is a field of the SQLite header
    // for a program's own number, and a file with the right table but no mark, or the mark but
    // other columns, is refused as well.
    const std::vector<Case> cases = {
        {"garbage bytes",
         [](const fs::path& path) {
             std::ofstream(path, std::ios::binary) << std::string(5000, '\x5a') << "not sqlite";
         }},
        {"another program's database",
         [](const fs::path& path) {
             RunSql(path,
                    "CREATE TABLE scores (name TEXT, points INT); "
                    "INSERT INTO scores VALUES ('a', 1);");
         }},
        {"another program's mark",
         [](const fs::path& path) { RunSql(path, "PRAGMA application_id=1234;"); }},
        {"our table name without our mark",
         [](const fs::path& path) {
             RunSql(path,
                    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value ANY) "
                    "STRICT, WITHOUT ROWID;");
         }},
        {"our mark with another layout",
         [](const fs::path& path) {
             RunSql(path, "PRAGMA application_id=1364544589; CREATE TABLE prefs (k, v);");
         }},
    };
    for (const auto& c : cases) {
        PlayerPrefs::Close();
        // Clearing the whole folder also drops side files SQLite may have left, which could
        // otherwise affect the next case.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        c.make(File());
        const std::string before = ReadBytes(File());

        try {
            PlayerPrefs::Open(folder_);
            ADD_FAILURE() << c.what << ": opened";
        } catch (const PrefsError& error) {
            EXPECT_NE(std::string(error.what()).find(File().string()), std::string::npos)
                << c.what << ": " << error.what();
        }
        EXPECT_FALSE(PlayerPrefs::IsOpen()) << c.what;
        // Declared before the subscription, so it outlives the callback that writes to it.
        std::vector<PrefsError::Problem> refusals;
        const auto watching = PlayerPrefs::WriteRefused().Subscribe(
            [&](const PrefsError& error) { refusals.push_back(error.problem()); });
        // The failed Open is remembered: this write is refused as notOurs rather than opening a
        // new file lazily in the data folder.
        PlayerPrefs::SetInt("n", 1);
        EXPECT_EQ(refusals, std::vector{PrefsError::Problem::notOurs}) << c.what;
        EXPECT_THROW(PlayerPrefs::InOneWrite([] { PlayerPrefs::SetInt("m", 1); }), PrefsError)
            << c.what;
        EXPECT_EQ(ReadBytes(File()), before) << c.what;
    }
}

TEST_F(PlayerPrefsTest, AFileThatCannotBeOpenedIsReported) {
    PlayerPrefs::Close();
    fs::remove(File());
    fs::create_directories(File());
    EXPECT_THROW(PlayerPrefs::Open(folder_), PrefsError);
}

TEST_F(PlayerPrefsTest, WritesInOneTransactionAreAllOrNothing) {
    PlayerPrefs::SetString("save", "old");
    EXPECT_THROW(PlayerPrefs::InOneWrite([] {
                     PlayerPrefs::SetString("save", "new");
                     // The inner call joins the outer one: it ends without error, yet its value
                     // goes when the outer one throws. The exception passes through with its own
                     // type.
                     PlayerPrefs::InOneWrite([] { PlayerPrefs::SetString("save.b", "kept"); });
                     throw std::runtime_error("the second half failed");
                 }),
                 std::runtime_error);
    EXPECT_EQ(PlayerPrefs::GetString("save"), "old");
    EXPECT_FALSE(PlayerPrefs::HasKey("save.b"));

    PlayerPrefs::InOneWrite([] {
        PlayerPrefs::SetString("save", "new");
        PlayerPrefs::SetString("save.b", "kept");
        PlayerPrefs::SetString("saved", "x");
    });
    PlayerPrefs::Open(folder_);
    EXPECT_EQ(PlayerPrefs::GetString("save"), "new");
    // The prefix is matched literally and the keys come back sorted; "save." leaves out "save" and
    // "saved", while "save" also matches itself.
    EXPECT_EQ(PlayerPrefs::KeysStartingWith("save."), std::vector<std::string>{"save.b"});
    EXPECT_EQ(PlayerPrefs::KeysStartingWith("save"),
              (std::vector<std::string>{"save", "save.b", "saved"}));
    EXPECT_TRUE(PlayerPrefs::KeysStartingWith("%").empty()) << "the prefix is no pattern";
}

// Another program holding the file's lock must not end the game: a setting changed meanwhile is
// kept and goes in with the next save, once the lock is gone.
TEST_F(PlayerPrefsTest, AWriteTheLockedFileRefusesIsKeptForTheNextSave) {
    PlayerPrefs::SetString("PlayerSave", "before");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(platform::Utf8FromPath(File()).c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without changing anything, so the store's
    // writes find the file locked.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    std::vector<std::string> refusals;
    const auto watching = PlayerPrefs::WriteRefused().Subscribe([&](const PrefsError& error) {
        EXPECT_EQ(error.problem(), PrefsError::Problem::locked);
        refusals.push_back(error.what());
    });
    PlayerPrefs::SetFloat("timeScale", 2);
    PlayerPrefs::SetInt("currentChapter", 3);
    PlayerPrefs::DeleteKey("HasKnowSkillPanel");
    ASSERT_EQ(refusals.size(), 1u) << "only the first refusal waits and is told";
    EXPECT_NE(refusals[0].find("locked by another program"), std::string::npos) << refusals[0];
    EXPECT_EQ(PlayerPrefs::GetFloat("timeScale"), 2) << "read back as if stored";
    EXPECT_TRUE(PlayerPrefs::HasUnwrittenValues());
    try {
        PlayerPrefs::InOneWrite([] { PlayerPrefs::SetString("PlayerSave", "after"); });
        ADD_FAILURE() << "a save went through the lock";
    } catch (const PrefsError& error) {
        EXPECT_EQ(error.problem(), PrefsError::Problem::locked);
    }
    EXPECT_TRUE(PlayerPrefs::HasUnwrittenValues()) << "a failed save keeps them too";

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // This save carries the waiting timeScale and currentChapter along with its own value; the
    // reopening below shows that all of them reached the file.
    PlayerPrefs::InOneWrite([] { PlayerPrefs::SetString("PlayerSave", "after"); });
    EXPECT_FALSE(PlayerPrefs::HasUnwrittenValues());
    PlayerPrefs::Open(folder_);
    EXPECT_EQ(PlayerPrefs::GetFloat("timeScale"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("currentChapter"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerSave"), "after");
}

#ifndef _WIN32
// (Windows has no file-size limit to set.)
// A file-size limit reached (or a full disk) is named as such, never as a file that is not ours.
TEST_F(PlayerPrefsTest, AFullDiskIsNamedAsOne) {
    PlayerPrefs::SetString("PlayerSave", "before");
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    // 64 KiB against a value of 1 MiB, so the write is sure to hit the limit. SIGXFSZ has to be
    // ignored in this process, since its default action ends it.
    limited.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    std::optional<PrefsError> refused;
    try {
        PlayerPrefs::InOneWrite(
            [] { PlayerPrefs::SetString("PlayerSave", std::string(1 << 20, 'x')); });
    } catch (const PrefsError& error) {
        refused = error;
    }
    // Restored before the assertions, so that a failed one cannot leave the limit on for later
    // tests.
    setrlimit(RLIMIT_FSIZE, &before);
    ASSERT_TRUE(refused) << "the write went past the limit";
    EXPECT_EQ(refused->problem(), PrefsError::Problem::diskFull) << refused->what();
    EXPECT_NE(std::string(refused->what()).find("the disk is full"), std::string::npos);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerSave"), "before");
}
#endif

#ifndef _WIN32
// (chattr is Linux's.)
// A file nobody may write (made immutable, which holds even for the superuser the tests may run
// as) is named read-only.
TEST_F(PlayerPrefsTest, AReadOnlyFileIsNamedAsOne) {
    PlayerPrefs::SetInt("n", 1);
    PlayerPrefs::Close();
    const std::string lock = "chattr +i " + File().string() + " 2>/dev/null";
    if (std::system(lock.c_str()) != 0) {
        GTEST_SKIP() << "this file system cannot make a file immutable";
    }
    std::optional<PrefsError> refused;
    {
        // Opening an immutable file succeeds; the refusal comes with the first write.
        PlayerPrefs::Open(folder_);
        const auto watching = PlayerPrefs::WriteRefused().Subscribe(
            [&](const PrefsError& error) { refused = error; });
        PlayerPrefs::SetInt("n", 2);
        PlayerPrefs::Close();
    }
    // The flag is cleared before an assertion can return early, because TearDown could not delete
    // an immutable file.
    std::system(("chattr -i " + File().string()).c_str());
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->problem(), PrefsError::Problem::readOnly) << refused->what();
    EXPECT_NE(std::string(refused->what()).find("is read-only"), std::string::npos);
}
#endif

TEST_F(PlayerPrefsTest, AValueOfAnotherKindIsKeptAsItsBytes) {
    PlayerPrefs::Close();
    // Written past the store, into the table that SetUp's Open made.
    RunSql(File(),
           "INSERT INTO prefs VALUES ('blob', x'00ff41'), ('number', 42), ('real', 0.5), "
           "('text', 'abc')");
    PlayerPrefs::Open(folder_);
    EXPECT_TRUE(PlayerPrefs::HasKey("blob"));
    EXPECT_EQ(PlayerPrefs::GetString("blob", "none"), "none");
    // GetRaw gives a number as its text and a blob byte for byte. The literal is split because
    // \xffA would be read as one hex escape; the length 3 keeps the leading NUL.
    const struct {
        const char* key;
        std::string bytes;
        bool isString;
    } cases[] = {
        {"blob",
         std::string("\x00\xff"
                     "A",
                     3),
         false},
        {"number", "42", false},
        {"real", "0.5", false},
        {"text", "abc", true},
    };
    for (const auto& each : cases) {
        const auto raw = PlayerPrefs::GetRaw(each.key);
        ASSERT_TRUE(raw) << each.key;
        EXPECT_EQ(raw->bytes, each.bytes) << each.key;
        EXPECT_EQ(raw->isString, each.isString) << each.key;
    }
    EXPECT_FALSE(PlayerPrefs::GetRaw("missing"));
}

// A player's machine may die between any two writes: what a write reported as done is kept.
// (The writer is a forked child; the Windows build leaves this to the Linux one.)
#ifndef _WIN32
TEST_F(PlayerPrefsTest, AWriterKilledMidLoopKeepsEveryReportedWrite) {
    // An SQLite connection must not be carried across a fork, so the child opens its own and the
    // parent opens again later.
    PlayerPrefs::Close();
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(pipeEnds[0]);
        try {
            PlayerPrefs::Open(folder_);
            for (int i = 1;; ++i) {
                PlayerPrefs::SetInt("n", i);
                // Sent after SetInt has returned, so a number in the pipe stands for a finished
                // write.
                if (write(pipeEnds[1], &i, sizeof i) != sizeof i) {
                    // _exit skips the test framework and TearDown, which in the child would delete
                    // the folder the parent still needs.
                    _exit(2);
                }
            }
        } catch (...) {
            _exit(1);
        }
    }
    // If the parent kept this end open too, the last read loop would never see the end of the
    // pipe.
    close(pipeEnds[1]);
    int reported = 0;
    int value = 0;
    while (reported < 40 && read(pipeEnds[0], &value, sizeof value) == sizeof value) {
        reported = value;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Numbers sent before the kill may still be in the pipe; they count as reported.
    while (read(pipeEnds[0], &value, sizeof value) == sizeof value) {
        reported = value;
    }
    close(pipeEnds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
    ASSERT_GE(reported, 40);

    PlayerPrefs::Open(folder_);
    // At least, not equal: a child killed between SetInt and the pipe write leaves, say, 41 in the
    // file with 40 reported.
    EXPECT_GE(PlayerPrefs::GetInt("n"), reported);
    PlayerPrefs::Close();
    EXPECT_EQ(IntegrityOf(File()), "ok");
}
#endif

}  // namespace
