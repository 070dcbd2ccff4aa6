#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/TextFile.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class TextFileTest : public testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path Write(const std::string& name, const std::string& bytes) {
        std::ofstream(root_ / name, std::ios::binary) << bytes;
        return root_ / name;
    }

    fs::path root_ = fs::temp_directory_path() / ("quillmere-textfile-" + std::to_string(getpid()));
};

TEST_F(TextFileTest, ReadsEveryByteAndAnEmptyFileAsEmpty) {
    const std::string bytes = std::string("a\0b\r\n", 5) + std::string(200000, 'x');
    EXPECT_EQ(TextFile::Read(Write("big.bin", bytes)), bytes);
    EXPECT_EQ(TextFile::Read(Write("empty.txt", "")), "");
}

TEST_F(TextFileTest, AFileThatCannotBeReadIsNothingWithTheReason) {
    const struct {
        const char* what;
        fs::path file;
    } cases[] = {
        {"missing", root_ / "absent.json"},
        {"a folder", root_},
        {"a read that fails", "/proc/self/mem"},
    };
    for (const auto& each : cases) {
        std::string reason;
        EXPECT_EQ(TextFile::Read(each.file, &reason), std::nullopt) << each.what;
        EXPECT_FALSE(reason.empty()) << each.what;
    }
}

}  // namespace
}  // namespace platform
