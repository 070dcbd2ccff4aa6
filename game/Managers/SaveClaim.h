#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

// Saves are matched to the current content's records by id. The first save of an id is the
// record's; the later ones, and those of ids the content lacks, stay unclaimed and are written
// back unchanged, so progress survives a version that drops a row.

template <class Save>
std::vector<std::shared_ptr<Save>> WithoutNulls(const std::vector<std::shared_ptr<Save>>& saves) {
    std::vector<std::shared_ptr<Save>> kept;
    std::copy_if(saves.begin(), saves.end(), std::back_inserter(kept),
                 [](const auto& save) { return save != nullptr; });
    return kept;
}

// Takes the first save of the id out of the unclaimed list; null when there is none.
template <class Save>
std::shared_ptr<Save> Claim(std::vector<std::shared_ptr<Save>>& unclaimed, std::int32_t id) {
    const auto found = std::find_if(unclaimed.begin(), unclaimed.end(),
                                    [id](const auto& save) { return save && save->ID == id; });
    if (found == unclaimed.end()) {
        return nullptr;
    }
    auto save = *found;
    unclaimed.erase(found);
    return save;
}

// The claimed save of the id, or a fresh one for a record the player has not touched yet.
template <class Save>
std::shared_ptr<Save> ClaimOrNew(std::vector<std::shared_ptr<Save>>& unclaimed, std::int32_t id) {
    if (auto save = Claim(unclaimed, id)) {
        return save;
    }
    auto save = std::make_shared<Save>();
    save->ID = id;
    return save;
}

// Brings a saved level into 0..maxLevel for play. A level that a lowered MaxLevel cut is
// returned, to be kept: the save goes on holding it until the player changes the level, so
// raising MaxLevel again gives it back.
inline std::optional<std::int32_t> KeepLevelAboveMax(std::int32_t& level, std::int32_t maxLevel) {
    const std::int32_t highest = std::max(maxLevel, 0);
    if (level <= highest) {
        level = std::max(level, 0);
        return std::nullopt;
    }
    const std::int32_t saved = level;
    level = highest;
    return saved;
}

// The save a record writes: its own, or a copy holding the level it keeps.
template <class Record, class Save>
std::shared_ptr<Save> SaveToWrite(const Record& record, const std::shared_ptr<Save>& save) {
    if constexpr (requires { record.keptLevel; }) {
        if (record.keptLevel) {
            auto copy = std::make_shared<Save>(*save);
            copy->Level = *record.keptLevel;
            return copy;
        }
    }
    return save;
}

// What a save writes: each record's save in list order, then the unclaimed ones.
template <class Record, class Save>
std::vector<std::shared_ptr<Save>> SavesToWrite(
    const std::vector<std::shared_ptr<Record>>& records, std::shared_ptr<Save> Record::*save,
    const std::vector<std::shared_ptr<Save>>& unclaimed) {
    std::vector<std::shared_ptr<Save>> saves;
    saves.reserve(records.size() + unclaimed.size());
    for (const auto& record : records) {
        saves.push_back(SaveToWrite(*record, (*record).*save));
    }
    saves.insert(saves.end(), unclaimed.begin(), unclaimed.end());
    return saves;
}
