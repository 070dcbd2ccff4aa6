// The save codec on a late-game record (LateGameRecord: a full bag and every stage, part,
// profession, skill and companion of the shipped content), and the whole store path a save takes.
//
// StoreSave (RelWithDebInfo in build/, a machine shared with seven other builds, load 17-25;
// instructions per call from callgrind, the difference of a short and a long run so the
// cipher's one-time start drops out; times the medians of 5 repetitions):
//
//                      before                        after
//                      instr.   CPU      wall        instr.   CPU            wall
//   EncodeSave         13.6 M   0.68 ms  0.68 ms     13.6 M   0.67-0.70 ms   0.67-0.70 ms
//   StoreSave          60.9 M   5.1 ms   5.8 ms      14.5 M   1.3-1.7 ms     2.9-14 ms
//   StoreSave/Encode   4.47x    7.5x                 1.06x    1.9-2.5x
//
// Before, every save decrypted and parsed the stored save back to tell whether the game had
// changed. Now the game the store holds is remembered from the last save or the read at start,
// and compared as JSON. What CPU time is left beyond the encoding is the kernel's share of the
// writes that make a save durable: the backup's file flushed with its folder, then the store's
// own commit. Their wall time is the disk's: on this machine a flush takes 4-8 ms, and swings
// with the other builds' load.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "DataBase/DataBaseID.h"
#include "Harness/LateGameRecord.h"
#include "Harness/ScratchRun.h"
#include "Json/JsonUse.h"
#include "Json/SaveBackups.h"
#include "Static/Deployment.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"

namespace {

// Both directions use this one key, since a text has to be decoded with the key it was encoded
// with.
const std::string key = "0123456789abcdef";

J_Data LateGame() {
    return LateGameRecord(
        DataBaseID::LoadFile(platform::Resources::AssetFolder() / "DataBase" / "DataBaseID.json"));
}

void EncodeSave(benchmark::State& state) {
    const J_Data record = LateGame();
    for (auto _ : state) {
        benchmark::DoNotOptimize(JsonUse::EncodeSaveText(record, key));
    }
    state.counters["json_bytes"] = static_cast<double>(JsonUse::ToJsonText(record).size());
}
BENCHMARK(EncodeSave)->Unit(benchmark::kMicrosecond);

void DecodeSave(benchmark::State& state) {
    const std::string text = JsonUse::EncodeSaveText(LateGame(), key);
    for (auto _ : state) {
        benchmark::DoNotOptimize(JsonUse::DecodeSaveText(text, key));
    }
    state.counters["stored_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(DecodeSave)->Unit(benchmark::kMicrosecond);

// The whole store path of a save, as the game takes it once a minute of idle income has changed
// the record: encoding, the stored save becoming the newest backup (its file written and flushed,
// the oldest one removed), and the preference write with its flush. In a data folder of its own
// on the machine's disk.
void StoreSave(benchmark::State& state) {
    const ScratchRun run(1);
    J_Data record = LateGame();
    JsonUse::StoreRecord(record);
    JsonUse::PlayerRead();  // as the game reads it at start
    for (auto _ : state) {
        ++record.coin;
        JsonUse::StoreRecord(record);
    }
    const std::string stored = platform::PlayerPrefs::GetString(JsonUse::saveKeyName);
    const auto read = JsonUse::DecodeSaveText(stored, Deployment::Get().saveKey);
    if (!read || read->coin != record.coin || read->itemSave_List.size() != 200 ||
        SaveBackups::List().size() !=
            std::min<std::size_t>(state.iterations(), SaveBackups::kept)) {
        state.SkipWithError("the saves were not stored with their backups");
    }
    state.counters["stored_bytes"] = static_cast<double>(stored.size());
}
BENCHMARK(StoreSave)->Unit(benchmark::kMicrosecond);

// The cipher alone over the same pieces, to see what the JSON side costs.
void EncryptPiecesOnly(benchmark::State& state) {
    const std::string json = JsonUse::ToJsonText(LateGame());
    for (auto _ : state) {
        benchmark::DoNotOptimize(JsonUse::EncryptPieces(json, key));
    }
}
BENCHMARK(EncryptPiecesOnly)->Unit(benchmark::kMicrosecond);

void DecryptPiecesOnly(benchmark::State& state) {
    const std::string lines = JsonUse::EncryptPieces(JsonUse::ToJsonText(LateGame()), key);
    for (auto _ : state) {
        benchmark::DoNotOptimize(JsonUse::DecryptPieces(lines, key));
    }
}
BENCHMARK(DecryptPiecesOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
