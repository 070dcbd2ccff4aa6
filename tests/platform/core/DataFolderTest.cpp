/*
 * Checks which folder is chosen for the program's data, that it is created, and how long the
 * choice lasts. The tests set environment variables or call DataFolder::Set, then compare what Get
 * returns. The fixture gives each test a scratch folder of its own for the paths it sets. The
 * choice is shared by the whole process, so Reset has to come between sources given through
 * variables.
 */
#include "platform/core/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/system/Environment.h"
#include "platform/system/ScratchFolder.h"
#include "platform/system/Utf8Path.h"
#include "support/ScopedEnvironment.h"

namespace {

namespace fs = std::filesystem;

// Replaces the variables that choose the data folder and puts them back afterwards.
class DataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"QUILLMERE_DATA_DIR", "XDG_DATA_HOME", "HOME"}) {
            environment_.Set(name, std::nullopt);
        }
        // Drops a folder resolved by an earlier test, which Get would otherwise go on returning.
        platform::DataFolder::Reset();
    }
    void TearDown() override {
        platform::DataFolder::Reset();
        fs::remove_all(root_);
    }

    // Passes a path on as UTF-8 text. Values that are no full path, or none at all, go to
    // environment_ directly.
    void Set(const char* name, const fs::path& folder) {
        environment_.Set(name, platform::Utf8FromPath(folder));
    }

    ScopedEnvironment environment_;
    const fs::path root_ = platform::CreateScratchFolder("quillmere-datafolder-");
};

#ifdef _WIN32

TEST_F(DataFolderTest, ChoosesTheFirstSourceThatIsGivenAndCreatesIt) {
    // APPDATA is not among the variables SetUp clears, so the machine's own value gives the
    // expected path.
    const auto appData = platform::PathFromUtf8(platform::Environment::Get("APPDATA").value());
    EXPECT_EQ(platform::DataFolder::Get(), appData / "Quillmere");

    platform::DataFolder::Reset();
    Set("QUILLMERE_DATA_DIR", root_ / "env");
    EXPECT_EQ(platform::DataFolder::Get(), root_ / "env");

    // Takes effect without a Reset, and over the variable that is still set.
    platform::DataFolder::Set(root_ / "option");
    EXPECT_EQ(platform::DataFolder::Get(), root_ / "option");

    for (const char* made : {"env", "option"}) {
        EXPECT_TRUE(fs::is_directory(root_ / made)) << made;
    }
}

#else

// Adds one source at a time from the weakest up and leaves the earlier ones set, so each step
// shows the new one winning. HOME and XDG_DATA_HOME lead to a subfolder named quillmere; the other
// two are used as given.
TEST_F(DataFolderTest, ChoosesTheFirstSourceThatIsGivenAndCreatesIt) {
    Set("HOME", root_ / "home");
    EXPECT_EQ(platform::DataFolder::Get(), root_ / "home" / ".local" / "share" / "quillmere");

    platform::DataFolder::Reset();
    Set("XDG_DATA_HOME", root_ / "xdg");
    EXPECT_EQ(platform::DataFolder::Get(), root_ / "xdg" / "quillmere");

    platform::DataFolder::Reset();
    Set("QUILLMERE_DATA_DIR", root_ / "env");
    EXPECT_EQ(platform::DataFolder::Get(), root_ / "env");

    platform::DataFolder::Set(root_ / "option");
    EXPECT_EQ(platform::DataFolder::Get(), root_ / "option");

    for (const char* made : {"home/.local/share/quillmere", "xdg/quillmere", "env", "option"}) {
        EXPECT_TRUE(fs::is_directory(root_ / made)) << made;
    }
}

TEST_F(DataFolderTest, IgnoresEmptyAndRelativeXdgDataHome) {
    Set("HOME", root_ / "home");
    // Both values count as not set, so the choice falls back to HOME.
    for (const char* xdg : {"", "relative/data"}) {
        platform::DataFolder::Reset();
        environment_.Set("XDG_DATA_HOME", xdg);
        EXPECT_EQ(platform::DataFolder::Get(), root_ / "home" / ".local" / "share" / "quillmere")
            << '"' << xdg << '"';
    }
}

#endif

TEST_F(DataFolderTest, IsResolvedOnceUntilReset) {
    Set("QUILLMERE_DATA_DIR", root_ / "first");
    const auto first = platform::DataFolder::Get();
    Set("QUILLMERE_DATA_DIR", root_ / "second");
    EXPECT_EQ(platform::DataFolder::Get(), first);
    platform::DataFolder::Reset();
    EXPECT_EQ(platform::DataFolder::Get(), root_ / "second");
}

TEST_F(DataFolderTest, AFolderThatCannotBeCreatedIsReportedByName) {
    // No folder can be made beneath a plain file, so creation has to fail.
    const auto blocker = root_ / "a-file";
    std::ofstream(blocker) << "not a folder";
    platform::DataFolder::Set(blocker / "data");
    try {
        // The error is expected from Get; Set stands outside the try and only takes the path.
        platform::DataFolder::Get();
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(platform::Utf8FromPath(blocker / "data")),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
