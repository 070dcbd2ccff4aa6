#include "platform/core/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Replaces the variables that choose the data folder and puts them back afterwards.
class DataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kNames) {
            const char* value = getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        root_ = fs::temp_directory_path() / ("quillmere-datafolder-" + std::to_string(getpid()));
        fs::remove_all(root_);
        platform::DataFolder::Reset();
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        platform::DataFolder::Reset();
        fs::remove_all(root_);
    }

    static constexpr const char* kNames[] = {"QUILLMERE_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
    fs::path root_;
};

TEST_F(DataFolderTest, ChoosesTheFirstSourceThatIsGivenAndCreatesIt) {
    setenv("HOME", (root_ / "home").c_str(), 1);
    EXPECT_EQ(platform::DataFolder::Get(), root_ / "home" / ".local" / "share" / "quillmere");

    platform::DataFolder::Reset();
    setenv("XDG_DATA_HOME", (root_ / "xdg").c_str(), 1);
    EXPECT_EQ(platform::DataFolder::Get(), root_ / "xdg" / "quillmere");

    platform::DataFolder::Reset();
    setenv("QUILLMERE_DATA_DIR", (root_ / "env").c_str(), 1);
    EXPECT_EQ(platform::DataFolder::Get(), root_ / "env");

    platform::DataFolder::Set(root_ / "option");
    EXPECT_EQ(platform::DataFolder::Get(), root_ / "option");

    for (const char* made : {"home/.local/share/quillmere", "xdg/quillmere", "env", "option"}) {
        EXPECT_TRUE(fs::is_directory(root_ / made)) << made;
    }
}

TEST_F(DataFolderTest, IsResolvedOnceUntilReset) {
    setenv("QUILLMERE_DATA_DIR", (root_ / "first").c_str(), 1);
    const auto first = platform::DataFolder::Get();
    setenv("QUILLMERE_DATA_DIR", (root_ / "second").c_str(), 1);
    EXPECT_EQ(platform::DataFolder::Get(), first);
    platform::DataFolder::Reset();
    EXPECT_EQ(platform::DataFolder::Get(), root_ / "second");
}

TEST_F(DataFolderTest, IgnoresEmptyAndRelativeXdgDataHome) {
    setenv("HOME", (root_ / "home").c_str(), 1);
    for (const char* xdg : {"", "relative/data"}) {
        platform::DataFolder::Reset();
        setenv("XDG_DATA_HOME", xdg, 1);
        EXPECT_EQ(platform::DataFolder::Get(), root_ / "home" / ".local" / "share" / "quillmere")
            << '"' << xdg << '"';
    }
}

TEST_F(DataFolderTest, AFolderThatCannotBeCreatedIsReportedByName) {
    fs::create_directories(root_);
    const auto blocker = root_ / "a-file";
    {
        std::FILE* file = std::fopen(blocker.c_str(), "w");
        std::fclose(file);
    }
    platform::DataFolder::Set(blocker / "data");
    try {
        platform::DataFolder::Get();
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find((blocker / "data").string()), std::string::npos)
            << error.what();
    }
}

}  // namespace
