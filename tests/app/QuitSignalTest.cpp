#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A machine busy with other builds may take long to open the game.
constexpr auto kLongestWait = std::chrono::seconds(60);

// Whether `game` ended before the deadline; its status in `status`.
bool EndsInTime(pid_t game, int& status) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(game, &status, WNOHANG) == game) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(game, SIGKILL);
    waitpid(game, &status, 0);
    return false;
}

// A log.txt replaced by a FIFO nobody reads must not hold the game at its first log line, where
// a terminal's single SIGTERM would be swallowed by the open restarting.
TEST(QuitSignalTest, OneTermEndsAGameWhoseLogIsAFifo) {
    std::string pattern = fs::temp_directory_path() / "quillmere-quit-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    ASSERT_EQ(mkfifo((folder / "log.txt").c_str(), 0600), 0);

    std::vector<std::string> arguments{QUILLMERE_APP, "--headless", "--frames",
                                       "100000000",   "--data-dir", folder.string()};
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t game = 0;
    ASSERT_EQ(posix_spawn(&game, QUILLMERE_APP, &quiet, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&quiet);

    // The preferences are opened before the first scene; the silent sign-in fails and logs
    // why a moment later.
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (!fs::exists(folder / "prefs.sqlite3") && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    kill(game, SIGTERM);
    int status = 0;
    EXPECT_TRUE(EndsInTime(game, status)) << "one SIGTERM did not end the game";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit status " << status;
    fs::remove_all(folder);
}

}  // namespace
