/*
 * Times the save codec on one large record: encoding and decoding as a whole, then the cipher step
 * by itself in both directions. LateGameRecord builds the record from the content database in the
 * asset folder, so that file has to be present. Each benchmark prepares its input before the
 * timing loop, and comparing a whole run with its cipher-only partner shows the share of the JSON
 * work.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "DataBase/DataBaseID.h"
#include "Json/JsonUse.h"
#include "platform/resources/Resources.h"

namespace {

// Both directions use this one key, since a text has to be decoded with the key it was encoded
// with.
const std::string key = "0123456789abcdef";

// A late-game record: a full bag and a save for every stage, part, profession, skill and
// companion of the shipped content.
J_Data LateGameRecord() {
    const DataBaseID content =
        DataBaseID::LoadFile(platform::Resources::AssetFolder() / "DataBase" / "DataBaseID.json");
    J_Data record;
    record.lastSaveTime = "2026/12/23 5:53:08";
    record.lastGainTime = "2026/12/23 5:52:00";
    record.coin = 123456789012;
    for (int i = 0; i < 200; ++i) {
        // Ids run from 101000001 to 101000200 with a count of 1. The third argument cycles through
        // 0 to 19, the first flag is set on six items and the second on 67 (i = 0, 3, up to 198).
        auto item = std::make_shared<ItemSave>(101000001 + i, 1, i % 20, i < 6, i % 3 == 0);
        item->AttributeType_Arr = {AttributeType::critical, AttributeType::hp,
                                   AttributeType::attack, AttributeType::dodge};
        // Adding i makes the items differ: the first value runs from 1.1 to 200.1.
        item->AttributeValue_Arr = {1.1f + i, 10.5f, 3.25f, 0.7f};
        item->MainAttributeTypes = {AttributeType::attack, AttributeType::attack_per};
        item->MainAttributeValues = {120.0f + i, 10.0f};
        record.itemSave_List.push_back(item);
    }
    for (const auto& stage : content.AdventureDB) {
        // The remainder spreads the progress over the stages: an ID of 6 gives 2, an ID of 8 gives
        // 0.
        record.adventureSave_List.push_back(
            std::make_shared<AdventureSave>(AdventureSave{stage->ID, stage->ID % 4}));
    }
    for (const auto& part : content.AppearanceDB) {
        record.appearanceSave_List.push_back(
            std::make_shared<AppearanceSave>(AppearanceSave{part->ID, true, false}));
    }
    for (const auto& row : content.ProfessionDB) {
        auto profession = std::make_shared<ProfessionSave>();
        profession->ID = row->ID;
        // Integer division rounds down, so a MaxLevel of 5 gives level 2.
        profession->Level = row->MaxLevel / 2;
        profession->totalUpgradePrice.countPrice = {1000L * row->MaxLevel, 0, 50000L};
        record.professionSave_List.push_back(profession);
    }
    for (const auto& skill : content.SkillDB) {
        record.skillSave_List.push_back(
            std::make_shared<SkillSave>(SkillSave{skill->ID, skill->MaxLevel, 0}));
    }
    for (const auto& row : content.CompanionDB) {
        auto companion = std::make_shared<CompanionSave>();
        companion->ID = row->ID;
        companion->Level = row->MaxLevel / 2;
        // The list size is read before this companion is added, so the first three get index 1, 2
        // and 3 and the rest get 0. Moving the push_back above this line would shift the
        // numbering.
        companion->index = static_cast<int>(record.companionSave_List.size()) < 3
                               ? static_cast<int>(record.companionSave_List.size()) + 1
                               : 0;
        companion->skillSave_List = {SkillSave{1, 0, 0}, SkillSave{2, 0, 0}};
        record.companionSave_List.push_back(companion);
    }
    return record;
}

void EncodeSave(benchmark::State& state) {
    const J_Data record = LateGameRecord();
    for (auto _ : state) {
        benchmark::DoNotOptimize(JsonUse::EncodeSaveText(record, key));
    }
    // Worked out after the loop, so it adds nothing to the measured time. It is the size of the
    // plain JSON, whereas DecodeSave reports the size of the encoded text.
    state.counters["json_bytes"] = static_cast<double>(JsonUse::ToJsonText(record).size());
}
BENCHMARK(EncodeSave)->Unit(benchmark::kMicrosecond);

void DecodeSave(benchmark::State& state) {
    const std::string text = JsonUse::EncodeSaveText(LateGameRecord(), key);
    for (auto _ : state) {
        benchmark::DoNotOptimize(JsonUse::DecodeSaveText(text, key));
    }
    state.counters["stored_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(DecodeSave)->Unit(benchmark::kMicrosecond);

// The cipher alone over the same pieces, to see what the JSON side costs.
void EncryptPiecesOnly(benchmark::State& state) {
    const std::string json = JsonUse::ToJsonText(LateGameRecord());
    for (auto _ : state) {
        benchmark::DoNotOptimize(JsonUse::EncryptPieces(json, key));
    }
}
BENCHMARK(EncryptPiecesOnly)->Unit(benchmark::kMicrosecond);

void DecryptPiecesOnly(benchmark::State& state) {
    // DecryptPieces needs lines that EncryptPieces made with the same key, so they are prepared
    // here, untimed.
    const std::string lines = JsonUse::EncryptPieces(JsonUse::ToJsonText(LateGameRecord()), key);
    for (auto _ : state) {
        benchmark::DoNotOptimize(JsonUse::DecryptPieces(lines, key));
    }
}
BENCHMARK(DecryptPiecesOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
