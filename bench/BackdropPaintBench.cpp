#include <benchmark/benchmark.h>

#include "Battle/BattleBackdrop.h"
#include "platform/art/ArtLibrary.h"

namespace {

// A backdrop is painted once, on the first frame of the first battle of its chapter: that
// frame waits for it.
void BM_PaintChapterBackdrop(benchmark::State& state) {
    const auto library = platform::ArtLibrary::Shared();
    const auto name = BattleBackdrop::SpriteName(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(library->Paint(name));
    }
}
BENCHMARK(BM_PaintChapterBackdrop)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

}  // namespace
