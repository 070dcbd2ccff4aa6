#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"
#include "QuitSignal.h"
#include "Scenes/SceneSetup.h"
#include "Static/Deployment.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/backend/sdl/SdlApp.h"
#include "platform/core/DataFolder.h"
#include "platform/core/MainThread.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"

namespace {

constexpr int kUsageExit = 2;
constexpr int kFailureExit = 1;
constexpr double kFixedStep = 1.0 / 60;
constexpr std::int64_t kHeadlessFrames = 600;
constexpr std::int64_t kMostFrames = 100'000'000;

constexpr std::array kOptions{
    OptionSpec{"--data-dir", "DIR", "the player's data folder (preferences, log)"},
    OptionSpec{"--seed", "N", "seeds the random numbers, for a repeatable run"},
    OptionSpec{"--screenshot", "FILE", "the PNG to write"},
    OptionSpec{"--frames", "N", "how many frames to run"},
    OptionSpec{"--headless", "", "no window"},
    OptionSpec{"--help", "", "this list"},
};

// Options every mode reads.
constexpr std::array<std::string_view, 2> kCommonOptions{"--data-dir", "--seed"};

int Play(const CommandLine& line);
int Screenshot(const CommandLine& line);
int Headless(const CommandLine& line);
int Help(const CommandLine& line);

// The ways to run the game. A mode is chosen by its trigger option (none: play); it accepts
// the common options and the ones it lists.
struct Mode {
    std::string_view trigger;
    std::string_view usage;
    std::string_view summary;
    std::vector<std::string_view> accepts;
    int (*run)(const CommandLine&);
};

const std::array kModes{
    Mode{"", "quillmere [--data-dir DIR] [--seed N]", "plays in a window", {}, Play},
    Mode{"--screenshot",
         "quillmere --screenshot FILE --frames N [--data-dir DIR] [--seed N]",
         "runs N frames (1/60 s each) in a window, writes the last one as a PNG and exits",
         {"--frames"},
         Screenshot},
    Mode{"--headless",
         "quillmere --headless [--frames N] [--data-dir DIR] [--seed N]",
         "runs the same scenes without a window for N frames of 1/60 s (600 when not given)",
         {"--frames"},
         Headless},
    Mode{"--help", "quillmere --help", "lists these modes and options", {}, Help},
};

const Mode& ChooseMode(const CommandLine& line) {
    const Mode* chosen = &kModes.front();
    for (const Mode& mode : kModes) {
        if (mode.trigger.empty() || !line.Has(mode.trigger)) {
            continue;
        }
        if (!chosen->trigger.empty()) {
            throw UsageError(std::string(chosen->trigger) + " and " + std::string(mode.trigger) +
                             " cannot be used together");
        }
        chosen = &mode;
    }
    for (const auto& [name, value] : line.given()) {
        const bool accepted = name == chosen->trigger ||
                              std::ranges::find(kCommonOptions, name) != kCommonOptions.end() ||
                              std::ranges::find(chosen->accepts, name) != chosen->accepts.end();
        if (!accepted) {
            throw UsageError(name + " does not go with " +
                             (chosen->trigger.empty() ? std::string("playing in a window")
                                                      : std::string(chosen->trigger)));
        }
    }
    return *chosen;
}

// What every mode needs before the first scene: the player's folder and preferences, the
// shipped assets and the random source.
void Prepare(const CommandLine& line) {
    platform::MainThread::Adopt();
    if (const auto folder = line.Value("--data-dir")) {
        platform::DataFolder::Set(*folder);
    }
    if (line.Has("--seed")) {
        platform::Random::Seed(static_cast<std::uint32_t>(line.Number("--seed", 0, UINT32_MAX, 0)));
    }
    platform::PlayerPrefs::Open();
    platform::Resources::AssetFolder();
    Deployment::Get();  // a save key of the wrong form stops the game here, plainly
    SceneSetup::RegisterAll();
    QuitSignal::Install();
}

std::int64_t Frames(const CommandLine& line, std::int64_t fallback) {
    return line.Number("--frames", 1, kMostFrames, fallback);
}

int Play(const CommandLine& line) {
    Prepare(line);
    platform::SdlApp app;
    platform::SceneManager::LoadScene(SceneSetup::FirstScene());
    app.Run(QuitSignal::Raised);
    return 0;
}

int Screenshot(const CommandLine& line) {
    const std::filesystem::path file = *line.Value("--screenshot");
    if (!line.Has("--frames")) {
        throw UsageError("--screenshot needs --frames N: how many frames to run first");
    }
    const std::int64_t frames = Frames(line, 1);
    Prepare(line);
    platform::SdlApp app;
    platform::SceneManager::LoadScene(SceneSetup::FirstScene());
    for (std::int64_t frame = 0; frame < frames && !QuitSignal::Raised(); ++frame) {
        app.Frame(kFixedStep);
    }
    app.SaveScreenshot(file);
    app.Quit();
    std::cout << "Wrote " << file.string() << "\n";
    return 0;
}

int Headless(const CommandLine& line) {
    const std::int64_t frames = Frames(line, kHeadlessFrames);
    Prepare(line);
    platform::SceneManager::LoadScene(SceneSetup::FirstScene());
    platform::HeadlessRunner runner(kFixedStep);
    for (std::int64_t frame = 0; frame < frames && !QuitSignal::Raised() && !runner.quit();
         ++frame) {
        runner.RunFrames(1);
    }
    runner.Quit();
    return 0;
}

int Help(const CommandLine&) {
    std::cout << "Quillmere, an idle adventure.\n\nModes:\n";
    for (const Mode& mode : kModes) {
        std::cout << "  " << mode.usage << "\n      " << mode.summary << "\n";
    }
    std::cout << "\nOptions:\n";
    for (const OptionSpec& option : kOptions) {
        std::string shown(option.name);
        if (!option.value.empty()) {
            shown += " " + std::string(option.value);
        }
        std::cout << "  " << shown << std::string(shown.size() < 20 ? 20 - shown.size() : 1, ' ')
                  << option.help << "\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const CommandLine line = CommandLine::Parse(argc, argv, kOptions);
        const int status = ChooseMode(line).run(line);
        platform::PlayerPrefs::Close();
        return status;
    } catch (const UsageError& error) {
        std::cerr << "quillmere: " << error.what() << "\nTry \"quillmere --help\".\n";
        return kUsageExit;
    } catch (const std::exception& error) {
        std::cerr << "quillmere: " << error.what() << "\n";
        return kFailureExit;
    }
}
