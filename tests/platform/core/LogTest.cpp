/*
 * Checks the log through what lands in log.txt and on stderr: line format, quiet mode, the move to
 * another data folder, whole lines under concurrent writers, and rotation by size. The fixture
 * points DataFolder at a fresh scratch folder and mutes stderr; the tests then write through Log's
 * static calls and read the files back with LinesOf. Folder and quiet flag belong to the whole
 * process, so TearDown puts both back before it deletes the folder.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/DataFolder.h"
#include "platform/system/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::Log;

// A file that cannot be opened gives no lines, so a missing log shows up as a size of 0 and not as
// an error.
std::vector<std::string> LinesOf(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class LogTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = platform::CreateScratchFolder("quillmere-log-");
        platform::DataFolder::Set(folder_);
        Log::SetQuiet(true);
    }
    void TearDown() override {
        Log::SetQuiet(false);
        platform::DataFolder::Reset();
        fs::remove_all(folder_);
    }

    fs::path folder_;
};

TEST_F(LogTest, EachLineCarriesTimeLevelAndMessage) {
    Log::Debug("每60秒获取收益");
    Log::Warning("bag almost full");
    Log::Error("save failed");

    const auto lines = LinesOf(folder_ / "log.txt");
    ASSERT_EQ(lines.size(), 3u);
    // The pattern ends in the space after the milliseconds, so cutting off match.length()
    // characters (24) leaves the text from the "[LEVEL]" bracket on.
    const std::regex stamp(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} )");
    const std::vector<std::string> endings = {"[DEBUG] 每60秒获取收益", "[WARNING] bag almost full",
                                              "[ERROR] save failed"};
    for (size_t i = 0; i < lines.size(); ++i) {
        std::smatch match;
        // match_continuous ties the match to the start of the line; a stamp further in does not
        // count.
        ASSERT_TRUE(
            std::regex_search(lines[i], match, stamp, std::regex_constants::match_continuous))
            << lines[i];
        EXPECT_EQ(lines[i].substr(match.length()), endings[i]);
    }
}

TEST_F(LogTest, StderrGetsTheLineUnlessQuiet) {
    Log::SetQuiet(false);
    testing::internal::CaptureStderr();
    Log::Warning("heard");
    Log::SetQuiet(true);
    Log::Warning("silent");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[WARNING] heard"), std::string::npos);
    EXPECT_EQ(err.find("silent"), std::string::npos);
    // Both lines are in the file: quiet mode holds back the stderr copy only.
    EXPECT_EQ(LinesOf(folder_ / "log.txt").size(), 2u);
}

TEST_F(LogTest, FollowsTheDataFolderAndFallsBackToStderr) {
    Log::Debug("first");
    // The test does not create this folder, so a log file in it also shows that it gets made on
    // the way.
    const fs::path other = folder_ / "other";
    platform::DataFolder::Set(other);
    Log::Debug("second");
    EXPECT_EQ(LinesOf(folder_ / "log.txt").size(), 1u);
    EXPECT_EQ(LinesOf(other / "log.txt").size(), 1u);

    const fs::path blocked = folder_ / "blocked";
    // A directory by the name of log.txt keeps the file from being opened for writing, which
    // leaves stderr as the place for the line.
    fs::create_directories(blocked / "log.txt");
    platform::DataFolder::Set(blocked);
    Log::SetQuiet(false);
    testing::internal::CaptureStderr();
    Log::Error("still heard");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("still heard"), std::string::npos);
}

TEST_F(LogTest, LinesFromManyThreadsStayWhole) {
    constexpr int kThreads = 8;
    constexpr int kLinesEach = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLinesEach; ++i) {
                Log::Debug("thread " + std::to_string(t) + " line " + std::to_string(i) + " end");
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    const auto lines = LinesOf(folder_ / "log.txt");
    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLinesEach));
    // The single \d after "thread" matches ids 0 to 7; kThreads above 10 would need \d+. Lines may
    // come in any order, but two mixed into one would fail the match or the count of 1600.
    const std::regex whole(R"(.* \[DEBUG\] thread \d line \d+ end)");
    for (const auto& line : lines) {
        ASSERT_TRUE(std::regex_match(line, whole)) << line;
    }
}

// A log kept over months of play stays at two files: the full one becomes log.old.txt, which a
// later rotation replaces, and a full file left by an earlier run is rotated on its first line.
TEST_F(LogTest, AFullFileIsSetAsideAndANewOneBegun) {
    const fs::path log = folder_ / "log.txt";
    const fs::path old = folder_ / "log.old.txt";
    // Tells a rotation by log.txt shrinking across one call. The file must already exist, as
    // file_size throws otherwise, so a line is logged before the first use. The loop gives up
    // after about twice maxFileBytes of text, so a log that never rotates fails the test and does
    // not run on.
    const auto writeUntilRotated = [&](const std::string& mark) {
        const std::string line = mark + std::string(1000, 'x');
        for (std::uintmax_t lines = 0; lines < 2 * Log::maxFileBytes / line.size(); ++lines) {
            const auto before = fs::file_size(log);
            Log::Debug(line);
            if (fs::file_size(log) < before) {
                return true;
            }
        }
        return false;
    };
    Log::Debug("the first line");
    ASSERT_TRUE(writeUntilRotated("first"));
    EXPECT_NE(LinesOf(old).front().find("the first line"), std::string::npos);
    // The line that set off the rotation is the one line of the new file.
    EXPECT_EQ(LinesOf(log).size(), 1u);
    // The slack is for one line over the bound: a "first" line is 1005 characters, 32 more for
    // stamp and level, and the line end.
    EXPECT_LE(fs::file_size(old), Log::maxFileBytes + 1100);

    ASSERT_TRUE(writeUntilRotated("second"));
    // The old file now begins with the "first" line that opened the second log. "the first line"
    // also contains "first", so the next check is what proves that the earlier old file was
    // replaced.
    EXPECT_NE(LinesOf(old).front().find("first"), std::string::npos);
    EXPECT_EQ(LinesOf(old).front().find("the first line"), std::string::npos);

    const fs::path earlier = folder_ / "earlier";
    fs::create_directories(earlier);
    // Binary mode keeps '\n' at one byte, so the size is exactly maxFileBytes + 1. The temporary
    // stream closes at the end of the statement, before Log touches the file.
    std::ofstream(earlier / "log.txt", std::ios::binary)
        << std::string(Log::maxFileBytes, 'y') << '\n';
    platform::DataFolder::Set(earlier);
    Log::Debug("new run");
    EXPECT_EQ(LinesOf(earlier / "log.txt").size(), 1u);
    EXPECT_EQ(fs::file_size(earlier / "log.old.txt"), Log::maxFileBytes + 1);
}

}  // namespace
