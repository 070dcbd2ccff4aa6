#pragma once

#include <cstdint>
#include <string>

#include "Json/J_Data.h"
#include "Json/JsonUse.h"
#include "Json/SaveAbout.h"
#include "Static/Deployment.h"
#include "platform/prefs/PlayerPrefs.h"

namespace testsupport {

// Saves told apart by their coins, as the tests of kept saves write and read them.

inline std::int64_t CoinOf(const std::string& text) {
    return JsonUse::DecodeSaveText(text, Deployment::Get().saveKey).value_or(J_Data{}).coin;
}

inline std::int64_t StoredCoin() {
    return CoinOf(platform::PlayerPrefs::GetString(JsonUse::saveKeyName));
}

// Stores a save of `coin` coins, saved at 12:0`coin` on 1 March, of total level `coin` and
// power 100 times that.
inline void StoreCoinSave(std::int64_t coin) {
    J_Data record;
    record.coin = coin;
    record.lastSaveTime = "2026/3/1 12:0" + std::to_string(coin) + ":00";
    SaveAbout about;
    about.totalLevel = static_cast<std::int32_t>(coin);
    about.power = coin * 100;
    JsonUse::StoreRecord(record, about);
}

}  // namespace testsupport
