/*
 * Exercises TextFile against real files in a scratch folder: Read returns the bytes, or nullopt
 * with a reason, and Replace swaps in new text by way of the name ScratchOf gives. The fixture
 * makes the folder when a test's object is built and removes it in TearDown, so tests share no
 * files. The Replace failures plant an obstacle first, make the call, then check the reason and
 * that the old contents are still there.
 */
#include "platform/core/TextFile.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>

#include "platform/system/ScratchFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// 1 << 20 is 1048576, the number the refusal message is expected to name below; change one and the
// other must follow.
constexpr std::uintmax_t kBound = 1 << 20;

class TextFileTest : public testing::Test {
protected:
    void TearDown() override { fs::remove_all(root_); }

    // The stream is a temporary, so it closes at the end of its statement and the bytes are in the
    // file before the path is returned. Binary mode keeps Windows from turning \n into \r\n.
    fs::path Write(const std::string& name, const std::string& bytes) {
        std::ofstream(root_ / name, std::ios::binary) << bytes;
        return root_ / name;
    }

    const fs::path root_ = CreateScratchFolder("quillmere-textfile-");
};

TEST_F(TextFileTest, ReadsEveryByteAndAnEmptyFileAsEmpty) {
    // The explicit length 5 keeps the bytes after the NUL; built from the bare literal, the string
    // would end at "a".
    const std::string bytes = std::string("a\0b\r\n", 5) + std::string(200000, 'x');
    EXPECT_EQ(TextFile::Read(Write("big.bin", bytes), kBound), bytes);
    EXPECT_EQ(TextFile::Read(Write("empty.txt", ""), kBound), "");
    // The bound is inclusive: 5 bytes pass a bound of 5.
    EXPECT_EQ(TextFile::Read(Write("exact.txt", "12345"), 5), "12345");
}

// A FIFO or a device in a file's place is refused at once, never waited on or read without end.
TEST_F(TextFileTest, WhatIsNotARegularFileOfSensibleSizeIsRefusedWithTheReason) {
#ifdef _WIN32
    const struct {
        const char* what;
        fs::path file;
        const char* reason;
    } cases[] = {
        {"missing", root_ / "absent.json", "not found"},
        {"a folder", root_, "a folder"},
        {"the null device", root_ / "NUL", "a device"},
        {"larger than the bound", Write("big.txt", std::string(kBound + 1, 'x')),
         "larger than 1048576 bytes"},
    };
#else
    const fs::path fifo = root_ / "settings.json";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // /proc/self/mem reports itself as a regular file of size 0, so it gets past checks of kind
    // and size; the read then fails because address 0 is not mapped.
    const struct {
        const char* what;
        fs::path file;
        const char* reason;
    } cases[] = {
        {"missing", root_ / "absent.json", "No such file"},
        {"a folder", root_, "a folder"},
        {"a FIFO", fifo, "a FIFO"},
        {"an endless device", "/dev/zero", "a device"},
        {"a random device", "/dev/urandom", "a device"},
        {"larger than the bound", Write("big.txt", std::string(kBound + 1, 'x')),
         "larger than 1048576 bytes"},
        {"a read that fails", "/proc/self/mem", "Input/output error"},
    };
#endif
    for (const auto& each : cases) {
        std::string reason;
        EXPECT_EQ(TextFile::Read(each.file, kBound, &reason), std::nullopt) << each.what;
        EXPECT_NE(reason.find(each.reason), std::string::npos) << each.what << ": " << reason;
    }
}

TEST_F(TextFileTest, AReplacedFileHoldsTheNewTextAndNoScratchIsLeft) {
    const fs::path file = Write("window.json", "old");
    Write("window.json.partial", "left by a crash");
    ASSERT_TRUE(TextFile::Replace(file, "new"));
    EXPECT_EQ(TextFile::Read(file, kBound), "new");
    EXPECT_FALSE(fs::exists(TextFile::ScratchOf(file)));
}

#ifndef _WIN32
// Windows' C++ library makes no links; there CREATE_NEW refuses a taken name.
// Another program's link at the scratch name must not make a write land on its target.
TEST_F(TextFileTest, ALinkAtTheScratchNameIsRefusedAndItsTargetLeftUntouched) {
    const fs::path target = Write("precious.txt", "keep me");
    const fs::path file = Write("save.txt", "old");
    fs::create_symlink(target, TextFile::ScratchOf(file));
    std::string reason;
    EXPECT_FALSE(TextFile::Replace(file, "new", &reason));
    EXPECT_NE(reason.find("left as it is"), std::string::npos) << reason;
    EXPECT_EQ(TextFile::Read(target, kBound), "keep me");
    EXPECT_TRUE(fs::is_symlink(TextFile::ScratchOf(file)));
    EXPECT_EQ(TextFile::Read(file, kBound), "old");
}
#endif

#ifndef _WIN32
// The process's file-size limit stops a write as a full disk does, with a reason; the game
// lives on (the test binary ignores SIGXFSZ as the game does).
TEST_F(TextFileTest, AWritePastTheFileSizeLimitFailsWithoutEndingTheProcess) {
    const fs::path file = Write("save.txt", "old");
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    // The soft limit alone drops, so it can be raised again below; 4096 is less than the 10000
    // bytes to write, so the write must fail.
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    std::string reason;
    const bool written = TextFile::Replace(file, std::string(10000, 'x'), &reason);
    // The limit covers the whole process, so it is put back before any expectation that could
    // write output.
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_FALSE(written);
    EXPECT_EQ(reason, "File too large");
    EXPECT_EQ(TextFile::Read(file, kBound), "old");
    EXPECT_FALSE(fs::exists(TextFile::ScratchOf(file)));
}
#endif

}  // namespace
}  // namespace platform
