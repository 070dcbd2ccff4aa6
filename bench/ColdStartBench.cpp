// From launching the game to its first frame drawn: a new player's first start, each launch a
// new process in a new data folder. The frame counts as drawn when the game starts writing it
// as a screenshot (`--screenshot FILE --frames 1` writes right after the first frame has been
// drawn and read back), so the figure is a little above the real one. `to_exit` adds the quit
// path. Run it in a window (Xvfb) for the real renderer.
//
// Xvfb 1920x1080, RelWithDebInfo, a machine shared with seven other builds, 10 launches: the
// start scene 0.23-0.25 s to the first frame (0.43-0.47 s to exit) at load 22. When the game
// scene opened play: 0.28 s at load 15, and 0.80-0.97 s before its music was made aside, whose
// synthesis had held up the first frame. What is left is mostly the accelerated renderer's
// start (about 0.1 s on llvmpipe) and the first frame's pictures and texts.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void LaunchToFirstFrame(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillmere-launch-XXXXXX");
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path root = pattern;
    const std::string shot = (root / "first.png").string();
    // The game's own report of the file it wrote would fill the benchmark's.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    double toExit = 0;
    int launch = 0;
    for (auto _ : state) {
        const std::string data = (root / ("data-" + std::to_string(launch++))).string();
        std::vector<std::string> words{QUILLMERE_APP, "--screenshot", shot, "--frames",
                                       "1",           "--data-dir",   data};
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        std::filesystem::remove(shot);

        const auto start = Clock::now();
        pid_t child = 0;
        if (posix_spawn(&child, QUILLMERE_APP, &quiet, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("the game cannot be launched");
            break;
        }
        while (!std::filesystem::exists(shot)) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        state.SetIterationTime(Since(start));
        int status = 0;
        waitpid(child, &status, 0);
        toExit += Since(start);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
            std::filesystem::file_size(shot) == 0) {
            state.SkipWithError("the game did not draw and write its first frame");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
    state.counters["to_exit"] = toExit / static_cast<double>(std::max(1, launch));
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

BENCHMARK(LaunchToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
