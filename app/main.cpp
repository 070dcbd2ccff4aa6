/*
 * Runs the program in one of several modes and turns the way it ends into an exit status. main
 * parses the arguments, ChooseMode picks a row of kModes and refuses options that do not belong to
 * it, and the row's function does the work. The functions that run the game call Prepare before
 * they load a scene or open a window, and check what they can of their options ahead of it. Their
 * frame loops watch QuitSignal, so a signal ends them between frames. Errors travel as exceptions
 * to main, which tells wrong usage from other failures.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "Adventure/AdventureManager.h"
#include "Battle/BattleManager.h"
#include "Battle/BattlePanel.h"
#include "CommandLine.h"
#include "GalleryScene.h"
#include "GameWindow.h"
#include "QuitSignal.h"
#include "Scenes/GameScene.h"
#include "Scenes/SceneSetup.h"
#include "Scenes/StartScene.h"
#include "ScriptedPlay.h"
#include "Static/Deployment.h"
#include "Static/Settings.h"
#include "UI/ButtonPanel.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/backend/sdl/ErrorBox.h"
#include "platform/backend/sdl/SdlApp.h"
#include "platform/core/DataFolder.h"
#include "platform/core/FileHandle.h"
#include "platform/core/MainThread.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/script/Script.h"
#include "platform/system/ParentConsole.h"
#include "platform/system/ProgramArguments.h"
#include "platform/ui/WindowSize.h"

namespace {

// Whoever starts the program can tell a wrong command line (2) from a run that failed (1).
constexpr int kUsageExit = 2;
constexpr int kFailureExit = 1;
constexpr const char* kStoppedText = "游戏遇到无法继续的错误，已经停止：";
constexpr double kFixedStep = 1.0 / 60;
// 600 frames of 1/60 s are ten seconds of game time.
constexpr std::int64_t kHeadlessFrames = 600;
constexpr std::int64_t kMostFrames = 100'000'000;
// An hour of game time: a battle that has not ended by then never will.
constexpr std::int64_t kMostBattleFrames = 60 * 60 * 60;
// A third of a second of animation.
constexpr std::int64_t kGalleryFrames = 20;

// Parse accepts exactly these names, and an empty second field makes an option a switch. A new
// option also has to be a mode's trigger, a common option or in some mode's `accepts`, or
// ChooseMode refuses it everywhere.
constexpr std::array kOptions{
    OptionSpec{"--data-dir", "DIR", "the player's data folder (preferences, log)"},
    OptionSpec{"--seed", "N", "seeds the random numbers, for a repeatable run"},
    OptionSpec{"--screenshot", "FILE", "the PNG to write"},
    OptionSpec{"--frames", "N", "how many frames to run"},
    OptionSpec{"--headless", "", "no window"},
    OptionSpec{"--battle", "STAGE_ID", "fights this stage at once"},
    OptionSpec{"--gallery", "", "shows the art instead of the game"},
    OptionSpec{"--page", "N", "the gallery page, from 1"},
    OptionSpec{"--script", "FILE", "the play script to run"},
    OptionSpec{"--window", "WIDTHxHEIGHT",
               "the window's size for the script (headless: the size the UI lays itself out for)"},
    OptionSpec{"--help", "", "this list"},
    OptionSpec{"--version", "", "the game's version"},
};

// Options every mode reads.
constexpr std::array<std::string_view, 2> kCommonOptions{"--data-dir", "--seed"};

// Declared ahead because kModes points to these functions while Help, one of them, reads kModes.
int Play(const CommandLine& line);
int Screenshot(const CommandLine& line);
int Headless(const CommandLine& line);
int Battle(const CommandLine& line);
int Gallery(const CommandLine& line);
int Script(const CommandLine& line);
int Help(const CommandLine& line);
int Version(const CommandLine& line);

// The ways to run the game. A mode is chosen by its trigger option (none: play); it accepts
// the common options and the ones it lists.
struct Mode {
    // Empty for the play mode alone, which is chosen when no trigger is given.
    std::string_view trigger;
    std::string_view usage;
    std::string_view summary;
    // Naming another mode's trigger here lets this mode win over that one; see Absorbs.
    std::vector<std::string_view> accepts;
    // Returns the program's exit status; wrong usage is thrown as UsageError.
    int (*run)(const CommandLine&);
};

// The play mode has to stay first, since ChooseMode starts from the front row. Help prints the
// rows in this order. The vectors inside keep the table from being constexpr.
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
    Mode{"--battle",
         "quillmere --battle STAGE_ID [--headless [--frames N] | --screenshot FILE --frames N | "
         "[--headless] --script FILE [--window WIDTHxHEIGHT]] [--data-dir DIR] [--seed N]",
         "fights the stage at once in a window; with --screenshot writes frame N; with --headless "
         "runs until the battle ends and prints its outcome; with --script plays FILE in the "
         "battle",
         {"--headless", "--screenshot", "--frames", "--script", "--window"},
         Battle},
    Mode{"--gallery",
         "quillmere --gallery [--page N] [--screenshot FILE] [--data-dir DIR] [--seed N]",
         "shows every picture, monster animation and companion look, labelled, a page at a "
         "time; with --screenshot writes the page as a PNG and exits",
         {"--page", "--screenshot"},
         Gallery},
    Mode{"--script",
         "quillmere [--headless] --script FILE [--window WIDTHxHEIGHT] [--data-dir DIR] [--seed N]",
         "plays FILE from the first screen as a player would, one step a line (click, expect, "
         "expect-not, wait, expect-drawn, waitfor, scrollto, clock, background, restart, "
         "screenshot, layout, window, quit, include; see README); "
         "exits 1 at the first step that fails",
         {"--headless", "--window"},
         Script},
    Mode{"--help", "quillmere --help", "lists these modes and options", {}, Help},
    Mode{"--version", "quillmere --version", "prints the game's version", {}, Version},
};

// A mode that accepts another mode's trigger takes it as an option of its own.
bool Absorbs(const Mode& mode, const Mode& other) {
    // The relation has a direction: battle absorbs --headless, but headless does not absorb
    // --battle.
    return std::ranges::find(mode.accepts, other.trigger) != mode.accepts.end();
}

// Walks the table once, keeping the best mode so far. For "--headless --script FILE" headless
// replaces play, then script replaces headless because it accepts --headless. The order of the
// arguments does not matter, as the table sets the order of the walk.
const Mode& ChooseMode(const CommandLine& line) {
    const Mode* chosen = &kModes.front();
    for (const Mode& mode : kModes) {
        if (mode.trigger.empty() || !line.Has(mode.trigger) || Absorbs(*chosen, mode)) {
            continue;
        }
        // Two triggers are given and the mode chosen so far does not take the new one. The new
        // mode may replace it only if it takes the old trigger as an option: --gallery after
        // --headless does not, so the pair is refused.
        if (!chosen->trigger.empty() && !Absorbs(mode, *chosen)) {
            throw UsageError(std::string(chosen->trigger) + " and " + std::string(mode.trigger) +
                             " cannot be used together");
        }
        chosen = &mode;
    }
    // Catches options that fit no trigger conflict, such as --page without --gallery. The triggers
    // absorbed above pass here because they are in `accepts`.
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
    platform::FileHandle::ReportSizeLimitAsWriteError();
    platform::MainThread::Adopt();
    // Set before the preferences are opened below, because they live in this folder.
    if (const auto folder = line.Path("--data-dir")) {
        platform::DataFolder::Set(*folder);
    }
    if (line.Has("--seed")) {
        // The bounds make the cast lossless, and the fallback is never used because the option is
        // known to be there.
        platform::Random::Seed(static_cast<std::uint32_t>(line.Number("--seed", 0, UINT32_MAX, 0)));
    }
    platform::PlayerPrefs::Open();
    platform::Resources::AssetFolder();
    Deployment::Get();  // a save key of the wrong form stops the game here, plainly
    // Has to come before any LoadScene; the modes load their scenes only after Prepare returns.
    SceneSetup::RegisterAll();
    // From here on SIGINT and SIGTERM raise a flag that the frame loops poll, so a mode with a
    // loop of its own has to look at it.
    QuitSignal::Install();
}

// At least one frame, so that the battle mode can take one off for the frame it has already run.
std::int64_t Frames(const CommandLine& line, std::int64_t fallback) {
    return line.Number("--frames", 1, kMostFrames, fallback);
}

// Runs `frames` more frames, writes the last one drawn as a PNG and closes the window.
void RunAndSave(platform::SdlApp& app, std::int64_t frames, const std::filesystem::path& file) {
    // A signal cuts the run short, but the picture is still written, from the last frame drawn.
    // `frames` may be 0 when the caller has already drawn one.
    for (std::int64_t frame = 0; frame < frames && !QuitSignal::Raised(); ++frame) {
        app.Frame(kFixedStep);
    }
    // Saved while the window is still there, since Quit closes it.
    app.SaveScreenshot(file);
    app.Quit();
}

int Play(const CommandLine& line) {
    Prepare(line);
    platform::WindowOptions window = GameWindow();
    // The one mode that sets this; gallery, screenshot and script windows leave it at its default.
    window.remember = true;
    platform::SdlApp app(window);
    platform::SceneManager::LoadScene(StartScene::index);
    app.Run(QuitSignal::Raised);
    return 0;
}

int Screenshot(const CommandLine& line) {
    // The mode is chosen by this very option, so the value is there to be dereferenced.
    const std::filesystem::path file = *line.Path("--screenshot");
    if (!line.Has("--frames")) {
        throw UsageError("--screenshot needs --frames N: how many frames to run first");
    }
    // Read before Prepare, so that a bad count stops the program before the player's data folder
    // is touched. The fallback is not reached after the test above.
    const std::int64_t frames = Frames(line, 1);
    Prepare(line);
    platform::SdlApp app(GameWindow());
    platform::SceneManager::LoadScene(StartScene::index);
    RunAndSave(app, frames, file);
    std::cout << "Wrote " << *line.Value("--screenshot") << "\n";
    return 0;
}

int Headless(const CommandLine& line) {
    const std::int64_t frames = Frames(line, kHeadlessFrames);
    Prepare(line);
    platform::SceneManager::LoadScene(StartScene::index);
    platform::HeadlessRunner runner(kFixedStep);
    // Frames run one at a time so that a signal, or the game's own quit, is noticed after each of
    // them.
    for (std::int64_t frame = 0; frame < frames && !QuitSignal::Raised() && !runner.quit();
         ++frame) {
        runner.RunFrames(1);
    }
    // Reached on every way out of the loop, so a run cut short by a signal quits like a full one.
    runner.Quit();
    return 0;
}

// Enters the stage as the adventure screen would; false when its texts could not be read (the
// game has shown why).
bool FightStage(std::int64_t stageId) {
    auto adventures = AdventureManager::instance;
    auto battles = BattleManager::instance;
    // The managers belong to the game scene, so each caller loads it and runs one frame before it
    // comes here.
    if (!adventures || !battles || !battles->battlePanel) {
        throw std::runtime_error("the game scene has no battle");
    }
    // The cast loses nothing, because Battle limits the number to INT32_MAX.
    const auto found = adventures->adventure_Dic.find(static_cast<std::int32_t>(stageId));
    if (found == adventures->adventure_Dic.end()) {
        // A number without a stage counts as wrong usage, so it ends with status 2 although the
        // game is already running.
        throw UsageError("there is no stage " + std::to_string(stageId));
    }
    BattlePanel& panel = *battles->battlePanel;
    // The menu's switch first hides every screen; the menu hides itself once the battle is on.
    if (panel.buttonPanel) {
        panel.buttonPanel->Init();
    }
    if (!panel.PanelInit(found->second)) {
        return false;
    }
    if (panel.buttonPanel) {
        panel.buttonPanel->PanelDeInit();
    }
    return true;
}

// Fights one stage without a window and prints a single line with the outcome. A stage that cannot
// be entered, or a battle still going when the frames run out, gives the failure status.
int HeadlessBattle(std::int64_t stageId, std::int64_t frames) {
    platform::SceneManager::LoadScene(GameScene::index);
    platform::HeadlessRunner runner(kFixedStep);
    runner.RunFrames(1);
    if (!FightStage(stageId)) {
        std::cerr << "quillmere: stage " << stageId << " cannot be fought (see log.txt)\n";
        return kFailureExit;
    }
    const BattlePanel& panel = *BattleManager::instance->battlePanel;
    // Stops at the end of the battle, at the frame limit or at a signal, whichever comes first;
    // `over` below tells the first from the others.
    for (std::int64_t frame = 0; frame < frames && !panel.battleOver() && !QuitSignal::Raised();
         ++frame) {
        runner.RunFrames(1);
    }
    // Read before quitting: the quit tears the panel down.
    const bool over = panel.battleOver();
    // The battle counts as lost when the fail panel is showing. The outcome is put together even
    // for an unfinished battle, and is then dropped.
    const bool lost = panel.failPanel && panel.failPanel->activeSelf();
    const std::string outcome = lost ? "defeat seconds=" + std::to_string(panel.timerCnt)
                                     : "victory stars=" + std::to_string(panel.earnedStars()) +
                                           " seconds=" + std::to_string(panel.timerCnt);
    runner.Quit();
    // Also taken when a signal stopped the loop, since the battle is unfinished then too.
    if (!over) {
        std::cerr << "quillmere: the battle had not ended after " << frames << " frames\n";
        return kFailureExit;
    }
    // The outcome goes to the standard output and the complaints to the error stream, so a caller
    // can read the result on its own.
    std::cout << outcome << "\n";
    return 0;
}

// The window size a script is played at, when --window gives one.
std::optional<platform::WindowSize> ScriptWindow(const CommandLine& line) {
    // Called before Prepare by both script paths, so a malformed size ends the program before
    // anything is set up. No option gives nullopt, which keeps the host's own size.
    const auto given = line.Value("--window");
    if (!given) {
        return std::nullopt;
    }
    const auto size = platform::WindowSize::Parse(*given);
    if (!size) {
        throw UsageError("--window takes " + platform::WindowSize::Expected() + ", not \"" +
                         *given + "\"");
    }
    return size;
}

int Battle(const CommandLine& line) {
    // The option is this mode's trigger, so the fallback of 0, which lies outside the range, is
    // never returned.
    const std::int64_t stageId = line.Number("--battle", 1, INT32_MAX, 0);
    if (line.Has("--screenshot") && !line.Has("--frames")) {
        throw UsageError("--screenshot needs --frames N: how many frames to run first");
    }
    if (line.Has("--window") && !line.Has("--script")) {
        throw UsageError("--window sizes the window a script plays in: it needs --script");
    }
    // --script is settled first because it excludes --screenshot and --frames; what follows this
    // block handles only battles without a script.
    if (const auto file = line.Path("--script")) {
        if (line.Has("--screenshot") || line.Has("--frames")) {
            throw UsageError(
                "--script plays the battle itself: it takes no --screenshot or --frames");
        }
        const auto script = platform::Script::Load(*file);
        const auto size = ScriptWindow(line);
        Prepare(line);
        // ScriptedPlay runs the lambda after the scene's first frame, when FightStage can find its
        // managers. Its result is dropped: if the stage could not be entered, the script still
        // plays, and its own steps decide the status.
        return ScriptedPlay::Run(
            script, line.Has("--headless"), GameScene::index, [stageId] { FightStage(stageId); },
            size);
    }
    Prepare(line);
    if (line.Has("--headless")) {
        // Without --frames the limit is 60 * 60 * 60 = 216,000 frames.
        return HeadlessBattle(stageId, Frames(line, kMostBattleFrames));
    }
    platform::SdlApp app(GameWindow());
    platform::SceneManager::LoadScene(GameScene::index);
    // FightStage needs the objects of the scene, so one frame runs first.
    app.Frame(kFixedStep);
    // The result is not needed here: on failure the game has shown the reason in the window, which
    // stays open unless a screenshot was asked for.
    FightStage(stageId);
    // With --frames 100 the frame above is the first and 99 follow; with --frames 1 none follows,
    // and the picture shows that first frame.
    if (const auto file = line.Path("--screenshot")) {
        // The frame before the fight counts.
        RunAndSave(app, Frames(line, 1) - 1, *file);
        std::cout << "Wrote " << *line.Value("--screenshot") << "\n";
        return 0;
    }
    app.Run(QuitSignal::Raised);
    return 0;
}

int Gallery(const CommandLine& line) {
    Prepare(line);
    // The count comes from the shipped art and the companion files, so --page can be checked only
    // after Prepare.
    const int pages = GalleryScene::PageCount();
    const auto page = static_cast<int>(line.Number("--page", 1, pages, 1));
    // Registers the scene for this one page; LoadScene below finds it by its index.
    GalleryScene::Register(page);
    platform::SdlApp app(GameWindow());
    platform::SceneManager::LoadScene(GalleryScene::index);
    if (const auto file = line.Path("--screenshot")) {
        // Far enough into the animations that the poses differ from the rest pose.
        RunAndSave(app, kGalleryFrames, *file);
        std::cout << "Wrote " << *line.Value("--screenshot") << " (page " << page << " of " << pages
                  << ")\n";
        return 0;
    }
    app.Run(QuitSignal::Raised);
    return 0;
}

int Script(const CommandLine& line) {
    // A script that cannot be read stops the game before it touches the data folder.
    const auto script = platform::Script::Load(*line.Path("--script"));
    const auto size = ScriptWindow(line);
    Prepare(line);
    // The empty opening means that no extra frame runs before the first step.
    return ScriptedPlay::Run(script, line.Has("--headless"), StartScene::index, {}, size);
}

// Like Help, does without Prepare, so it leaves the player's folder and preferences alone.
int Version(const CommandLine&) {
    std::cout << "quillmere " << Settings::version << "\n";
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
        // Pads the name to 20 columns: "--frames N" has 10 characters and gets 10 spaces.
        // "--window WIDTHxHEIGHT" has 21 and gets a single space, which also keeps the subtraction
        // from wrapping below zero.
        std::cout << "  " << shown << std::string(shown.size() < 20 ? 20 - shown.size() : 1, ' ')
                  << option.help << "\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    platform::UseParentConsole();
    // Lives outside the try so that the handler can read it; it is still false if parsing or
    // choosing the mode fails.
    bool windowed = false;
    try {
        const auto arguments = platform::ProgramArguments(argc, argv);
        // The first argument is the program's name, which Parse must not see. subspan(1) needs
        // that element to be there.
        const CommandLine line = CommandLine::Parse(std::span(arguments).subspan(1), kOptions);
        const Mode& mode = ChooseMode(line);
        // Set before the mode runs, since an exception from inside it must already find the
        // answer.
        windowed = mode.run != Help && mode.run != Version && !line.Has("--headless");
        const int status = mode.run(line);
        // Runs once the mode has returned, whatever its status, so the window or runner it owned
        // is already gone. An exception passes this line by.
        platform::PlayerPrefs::Close();
        return status;
    } catch (const UsageError& error) {
        // UsageError is itself a std::exception, so its handler has to stand before the general
        // one. Wrong usage goes to the error stream only, without a box.
        std::cerr << "quillmere: " << error.what() << "\nTry \"quillmere --help\".\n";
        return kUsageExit;
    } catch (const std::exception& error) {
        std::cerr << "quillmere: " << error.what() << "\n";
        // A player who started the game from a menu has no terminal to read it in.
        if (windowed) {
            platform::ErrorBox::Show("Quillmere",
                                     std::string(kStoppedText) + "\n\n" + error.what());
        }
        return kFailureExit;
    }
}
