#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "support/CaseName.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr std::int16_t kFullScale = 32767;
// The mix's ceiling, -1 dBFS.
constexpr int kCeiling = 29204;
// A machine busy with other builds may take long to open the game; the recording itself runs
// in real time.
constexpr auto kLongestWait = std::chrono::seconds(120);

double Dbfs(double level) {
    return 20 * std::log10(std::max(level, 1.0) / 32768);
}

int Peak(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    return peak;
}

std::size_t SampleAt(double seconds) {
    return static_cast<std::size_t>(seconds * kRate) * kChannels;
}

// The game as a player starts it, with SDL's disk audio driver writing the mixed output to a
// file (44.1 kHz, 16-bit stereo) as it would reach the speakers.
class LaunchRecording {
public:
    explicit LaunchRecording(std::vector<std::string> arguments)
        : arguments_(std::move(arguments)) {
        std::string pattern = fs::temp_directory_path() / "quillmere-sound-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
        }
    }
    ~LaunchRecording() {
        if (!folder_.empty()) {
            fs::remove_all(folder_);
        }
    }

    // The first `seconds` of sound; the game is then asked to quit as a terminal's Ctrl+C does.
    std::vector<std::int16_t> Record(double seconds) {
        const fs::path file = folder_ / "sound.raw";
        const pid_t game = Launch(file);
        if (game <= 0) {
            ADD_FAILURE() << "the game at " << QUILLMERE_APP << " could not be started";
            return {};
        }
        const auto wanted = static_cast<std::uintmax_t>(SampleAt(seconds) * sizeof(std::int16_t));
        const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
        int status = 0;
        bool ended = false;
        while (!ended && std::chrono::steady_clock::now() < deadline) {
            std::error_code error;
            if (fs::exists(file, error) && fs::file_size(file, error) >= wanted) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ended = waitpid(game, &status, WNOHANG) == game;
        }
        if (!ended) {
            kill(game, SIGINT);
            waitpid(game, &status, 0);
        }
        EXPECT_FALSE(ended) << "the game ended before the recording did";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit status " << status;
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
        return samples;
    }

private:
    pid_t Launch(const fs::path& file) {
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            if (!text.starts_with("SDL_AUDIODRIVER=") && !text.starts_with("SDL_VIDEODRIVER=")) {
                environment.push_back(text);
            }
        }
        environment.push_back("SDL_AUDIODRIVER=disk");
        environment.push_back("SDL_DISKAUDIOFILE=" + file.string());
        environment.push_back("SDL_VIDEODRIVER=dummy");
        std::vector<std::string> arguments{QUILLMERE_APP, "--data-dir",
                                           (folder_ / "player").string()};
        arguments.insert(arguments.end(), arguments_.begin(), arguments_.end());
        pid_t game = 0;
        const auto argv = Pointers(arguments);
        const auto envp = Pointers(environment);
        if (posix_spawn(&game, QUILLMERE_APP, nullptr, nullptr, argv.data(), envp.data()) != 0) {
            return 0;
        }
        return game;
    }

    static std::vector<char*> Pointers(std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        for (std::string& text : texts) {
            pointers.push_back(text.data());
        }
        pointers.push_back(nullptr);
        return pointers;
    }

    std::vector<std::string> arguments_;
    fs::path folder_;
};

struct Launch {
    const char* name;
    std::vector<std::string> arguments;
    double seconds;
};

void PrintTo(const Launch& launch, std::ostream* out) {
    *out << launch.name;
}

class LaunchSoundTest : public testing::TestWithParam<Launch> {};

TEST_P(LaunchSoundTest, OpensQuietlyAndNeverClips) {
    LaunchRecording recording(GetParam().arguments);
    const auto samples = recording.Record(GetParam().seconds);
    ASSERT_GE(samples.size(), SampleAt(GetParam().seconds));

    const auto clipped = std::ranges::count_if(
        samples, [](std::int16_t sample) { return sample >= kFullScale || sample <= -kFullScale; });
    EXPECT_EQ(clipped, 0);
    EXPECT_LE(Peak(samples, 0, samples.size()), kCeiling)
        << "peak " << Dbfs(Peak(samples, 0, samples.size())) << " dBFS";
    // The music rises from silence rather than opening at full strength.
    EXPECT_LT(Dbfs(Peak(samples, 0, SampleAt(0.5))), -20);
    // And it is heard: what was recorded is the game's sound, not silence. A loaded machine
    // may spend the first seconds making the music, so this asks only for a clear signal.
    EXPECT_GT(Dbfs(Peak(samples, 0, samples.size())), -40);
}

INSTANTIATE_TEST_SUITE_P(Recorded, LaunchSoundTest,
                         testing::Values(Launch{"TitleScreen", {}, 5},
                                         Launch{"BattleStart", {"--battle", "103001001"}, 5}),
                         testsupport::CaseName());

}  // namespace
