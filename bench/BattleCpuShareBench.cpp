// The share of a core the game takes while a battle runs in a window, at 60 and 30 frames a
// second and minimised (a few undrawn frames a second). One iteration plays one second of the
// first stage as the window's loop would: the frames the plan asks for, each the plan's period
// long, drawn when the plan says so. The counters are CPU seconds per second played: `process`
// counts every thread (under Xvfb, llvmpipe's drawing threads too), `game_thread` the one that
// ticks the scene. Run it in a window (Xvfb) to count real drawing; on SDL's dummy driver the
// drawing is SDL's software renderer.
//
// Xvfb 1920x1080, a window of 1280x720, Release in build-rel/, a machine shared with seven other
// builds (load 7-12), three interleaved runs of 4 seconds, in cores (process / game thread):
//
//                              before            still backdrop
//   BattleCpuShare/cap:60     0.70-0.74 / 0.05   0.37-0.39 / 0.03
//   BattleCpuShare/cap:30     0.36-0.38 / 0.03   0.18-0.19 / 0.015
//   BattleCpuShare/cap:0      53 us / 53 us      49-53 us / 49-53 us   (minimised: 4 frames)
//   cap:60, SDL_RENDER_DRIVER=software
//                             0.91-0.92 / 0.63   0.42-0.43 / 0.15
//
// Before, every frame drew the camera's colour and the backdrop over the whole window, the
// backdrop scaled and blended, and cleared the window first: two thirds of the drawing. Now the
// opening commands that stood still are composed once into a layer the window's size, which a
// frame copies unblended instead of clearing. Drawing is what costs (llvmpipe draws on every
// core); the battle itself is a few percent of the game's thread, and a minimised window costs
// next to nothing while the battle goes on.
//
// Packing the small pictures and labels into atlas pages (draws from one page in a row joined)
// leaves the battle where it was, two interleaved runs each pinned to seven CPUs, at cap:60
// 0.36-0.42 / 0.028-0.033 without and 0.40 / 0.023 with: its pictures are few and large.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "Adventure/AdventureManager.h"
#include "Battle/BattleManager.h"
#include "Battle/BattlePanel.h"
#include "Harness/ScratchRun.h"
#include "Scenes/GameScene.h"
#include "UI/ButtonPanel.h"
#include "platform/backend/sdl/SdlApp.h"
#include "platform/core/FrameRate.h"
#include "platform/core/SceneManager.h"

namespace {

// A new hero wins it in about 15 seconds: long enough for the warm-up and the iterations.
constexpr int kStage = 103001001;
constexpr int kWarmSeconds = 2;
constexpr int kSecondsPlayed = 4;

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

double ThreadCpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// A new player's game in a window of its own, in the first stage's battle.
class WindowedBattle {
public:
    WindowedBattle() : run_(7) {
        app_ = std::make_unique<platform::SdlApp>();
        platform::SceneManager::LoadScene(GameScene::index);
        app_->Frame(1.0 / 60);
        Enter();
    }
    ~WindowedBattle() {
        app_.reset();
        platform::FrameRate::cap = 0;
    }
    WindowedBattle(const WindowedBattle&) = delete;
    WindowedBattle& operator=(const WindowedBattle&) = delete;

    platform::SdlApp& app() const { return *app_; }
    BattlePanel& panel() const { return *BattleManager::instance->battlePanel; }

    void Minimise() const {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = app_->window().id();
        event.window.event = SDL_WINDOWEVENT_MINIMIZED;
        SDL_PushEvent(&event);
        app_->Frame(1.0 / 60);
    }

    // One second of play as the window's loop paces it.
    void PlaySecond() const {
        const platform::FramePlan plan = app_->plan();
        for (int frame = 0; frame < plan.framesPerSecond; ++frame) {
            app_->Frame(plan.period());
        }
    }

    // Whether the warm-up fought: someone was struck and the battle is still on.
    std::string MissingWork() const {
        auto* pools = platform::SceneManager::ActiveScene()->FindWithTag("ObjectPool");
        if (!pools || !pools->Find("DamageShowPool") ||
            pools->Find("DamageShowPool")->children().empty()) {
            return "nobody was struck";
        }
        return panel().battleOver() ? "the battle ended during the warm-up" : "";
    }

private:
    // As the adventure screen's enter button does.
    void Enter() const {
        const auto& stages = AdventureManager::instance->adventure_Dic;
        const auto found = stages.find(kStage);
        if (found == stages.end()) {
            throw std::runtime_error("the first stage is missing");
        }
        panel().buttonPanel->Init();
        if (!panel().PanelInit(found->second)) {
            throw std::runtime_error("the first stage cannot be fought");
        }
        panel().buttonPanel->PanelDeInit();
    }

    ScratchRun run_;
    std::unique_ptr<platform::SdlApp> app_;
};

// Arg: the frame cap; 0 plays minimised.
void BattleCpuShare(benchmark::State& state) {
    WindowedBattle battle;
    const bool minimised = state.range(0) == 0;
    if (minimised) {
        battle.Minimise();
    } else {
        platform::FrameRate::cap = static_cast<int>(state.range(0));
    }
    const auto presented = battle.app().renderer().presentCount();
    for (int second = 0; second < kWarmSeconds; ++second) {
        battle.PlaySecond();
    }
    const auto drawn = battle.app().renderer().presentCount() - presented;
    if (const std::string missing = battle.MissingWork(); !missing.empty()) {
        state.SkipWithError(missing.c_str());
        return;
    }
    if (minimised ? drawn != 0 : drawn < static_cast<std::uint64_t>(kWarmSeconds)) {
        state.SkipWithError(minimised ? "a minimised window drew" : "the battle was not drawn");
        return;
    }
    const std::int32_t timerBefore = battle.panel().timerCnt;
    double process = 0;
    double thread = 0;
    for (auto _ : state) {
        const double processStart = ProcessCpuSeconds();
        const double threadStart = ThreadCpuSeconds();
        battle.PlaySecond();
        process += ProcessCpuSeconds() - processStart;
        thread += ThreadCpuSeconds() - threadStart;
    }
    if (battle.panel().timerCnt <= timerBefore) {
        state.SkipWithError("the battle's clock stood still");
        return;
    }
    const auto played = static_cast<double>(state.iterations());
    state.counters["process"] = process / played;
    state.counters["game_thread"] = thread / played;
    state.counters["frames"] = battle.app().plan().framesPerSecond;
}

BENCHMARK(BattleCpuShare)
    ->ArgName("cap")
    ->Arg(60)
    ->Arg(30)
    ->Arg(0)
    ->Iterations(kSecondsPlayed)
    ->Unit(benchmark::kMillisecond);

}  // namespace
