/*
 * Runs the built tool as a child process over the fixture's data folder and checks the text and
 * exit status of its save listing and restoring. Saves are stored in this process through
 * testsupport, and Tool closes the preferences before the child starts and opens them again once
 * it has ended. The coin read between two runs is therefore what the child left in the store.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "Json/SaveBackups.h"
#include "game/Json/SaveFolderFixture.h"
#include "support/CoinSaves.h"

namespace {

using platform::PlayerPrefs;

struct ToolRun {
    int status;
    std::string output;
};

// The tool over the test's data folder, its output and error text together.
class SaveToolTest : public SaveFolderTest {
protected:
    // The arguments reach the shell as written, so a caller has to quote whatever the shell would
    // split.
    ToolRun Tool(const std::string& arguments) {
        PlayerPrefs::Close();
        const std::string command = std::string(QUILLMERE_TOOL) + " " + arguments +
                                    " --data-dir '" + dataFolder.string() + "' 2>&1";
        // The status stays -1 when the pipe cannot be opened or a signal ends the child, so
        // neither passes for an exit code of 0 or 1.
        ToolRun run{-1, ""};
        if (std::FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[4096];
            for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
                run.output.append(buffer, count);
            }
            const int status = pclose(pipe);
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        PlayerPrefs::Open(dataFolder);
        return run;
    }
};

TEST_F(SaveToolTest, ListsTheKeptSavesAndRestoresOneWithUndo) {
    EXPECT_EQ(Tool("save backups").output, "No kept saves in " + dataFolder.string() + "\n");
    PlayerPrefs::SetString(JsonUse::saveKeyName, "1.0.3\nnot a save");
    EXPECT_ANY_THROW(JsonUse::PlayerRead());
    // Each store keeps the save it replaces: after coin 4 the backups hold 3, 2 and 1, newest
    // first. The unreadable text set aside before them comes last, as entry 4.
    for (std::int64_t coin = 1; coin <= 4; ++coin) {
        testsupport::StoreCoinSave(coin);
    }

    ToolRun listed = Tool("save backups");
    EXPECT_EQ(listed.status, 0);
    const auto file = [this](const std::string& name) {
        return "  (" + (dataFolder / (name + ".txt")).string() + ")\n";
    };
    EXPECT_TRUE(listed.output.starts_with(
        "1  备份  2026/3/1 12:03:00  总等级 3  战力 300" + file("backup-0000000003") +
        "2  备份  2026/3/1 12:02:00  总等级 2  战力 200" + file("backup-0000000002") +
        "3  备份  2026/3/1 12:01:00  总等级 1  战力 100" + file("backup-0000000001") +
        "4  无法读取的存档  "))
        << listed.output;
    EXPECT_NE(listed.output.find("原因：第2行"), std::string::npos) << listed.output;
    EXPECT_NE(listed.output.find("不能恢复  (" + dataFolder.string() + "/unreadable-save-"),
              std::string::npos)
        << listed.output;

    ToolRun refused = Tool("save restore 4");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.output.find("这份存档不能恢复"), std::string::npos) << refused.output;
    EXPECT_EQ(testsupport::StoredCoin(), 4);

    // Entry 3 holds coin 1. Restoring it turns the replaced save, coin 4, into backup 1, which the
    // next restore brings back.
    ToolRun restored = Tool("save restore 3");
    EXPECT_EQ(restored.status, 0) << restored.output;
    EXPECT_NE(restored.output.find("save restore 1 undoes this"), std::string::npos);
    EXPECT_EQ(testsupport::StoredCoin(), 1);
    EXPECT_EQ(Tool("save restore 1").status, 0);
    EXPECT_EQ(testsupport::StoredCoin(), 4);
}

TEST_F(SaveToolTest, ARestoreNumberOutsideTheListIsRefusedAndChangesNothing) {
    testsupport::StoreCoinSave(1);
    testsupport::StoreCoinSave(2);
    // Two stores leave one kept save, so 1 is the sole valid number; "1x" shows that a valid start
    // is not enough.
    for (const char* number : {"0", "2", "x", "1x", "-1"}) {
        SCOPED_TRACE(number);
        const ToolRun run = Tool(std::string("save restore ") + number);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.output.find("no kept save numbered"), std::string::npos) << run.output;
        EXPECT_EQ(testsupport::StoredCoin(), 2);
    }
}

}  // namespace
