// Opening the game scene headless on a stored save whose bag holds `items` pieces: reading the
// save, building the inventory, a tile for each piece and the hero's attributes. Play reaches
// about 1,200 entries; a save holds at most JsonUse::mostSavedItems (10,000), so the 40,000 of
// the last run are read only that far, their whole save put aside each time.
//
// RelWithDebInfo in build/, a machine shared with seven other builds (load 12-18), the time of
// one load; per 1,000 pieces in brackets:
//
//                   before           after
//   BagLoad/1250     47.7 ms (38)     21.1 ms (17)
//   BagLoad/2500      173 ms (69)     37.6 ms (15)
//   BagLoad/5000      703 ms (141)    72.4 ms (14)
//   BagLoad/10000       -              158 ms (16)
//   BagLoad/40000       -              427 ms (10,000 read, the whole save put aside)
//   fit              28.1 N^2 ns      11.0 N us
//
// Before, every tile searched the whole scene for the item panel when it was made, past the
// tiles made before it, so the set-up grew with the square of the bag (40,000 took 148 s). Now
// the bag screen hands each tile its panel and the growth is linear.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "Bag/BagManager.h"
#include "Harness/ScratchRun.h"
#include "Json/JsonUse.h"
#include "Scenes/GameScene.h"
#include "Scenes/StartScene.h"
#include "bench/EquipmentBag.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/SceneManager.h"

namespace {

void BagLoad(benchmark::State& state) {
    const ScratchRun run(1);
    JsonUse::StoreRecord(EquipmentBag(state.range(0)));
    const auto expected =
        std::min<std::size_t>(static_cast<std::size_t>(state.range(0)), JsonUse::mostSavedItems);
    platform::HeadlessRunner runner(1.0 / 60);
    for (auto _ : state) {
        platform::SceneManager::LoadScene(GameScene::index);
        runner.RunFrames(1);
        state.PauseTiming();
        if (!BagManager::instance || BagManager::instance->item_List.size() != expected) {
            state.SkipWithError("the bag was not read");
            return;
        }
        // The game scene is torn down outside the measured time.
        platform::SceneManager::LoadScene(StartScene::index);
        runner.RunFrames(1);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BagLoad)
    ->Arg(1250)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
