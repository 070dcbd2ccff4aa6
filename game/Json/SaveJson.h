#pragma once

#include "Json/J_Data.h"
#include "platform/core/Json.h"

// JSON of the save records: keys named and ordered like the fields, enumerations as numbers,
// colours as {"r","g","b","a"}. UpgradePrice's item list is never written.
//
// Reading brings any record into shape instead of failing: a missing key, or one of the wrong
// type, keeps the value of a new record; unknown keys are ignored; short arrays are padded and
// values that would make the game index out of bounds are put back into range.
void to_json(platform::Json& json, const UpgradePrice& price);
void to_json(platform::Json& json, const ItemSave& save);
void to_json(platform::Json& json, const SkillSave& save);
void to_json(platform::Json& json, const CompanionSave& save);
void to_json(platform::Json& json, const ProfessionSave& save);
void to_json(platform::Json& json, const AdventureSave& save);
void to_json(platform::Json& json, const AppearanceSave& save);
void to_json(platform::Json& json, const ShopSave& save);
void to_json(platform::Json& json, const ColorCha& colors);
void to_json(platform::Json& json, const J_Data& data);

void from_json(const platform::Json& json, UpgradePrice& price);
void from_json(const platform::Json& json, ItemSave& save);
void from_json(const platform::Json& json, SkillSave& save);
void from_json(const platform::Json& json, CompanionSave& save);
void from_json(const platform::Json& json, ProfessionSave& save);
void from_json(const platform::Json& json, AdventureSave& save);
void from_json(const platform::Json& json, AppearanceSave& save);
void from_json(const platform::Json& json, ShopSave& save);
void from_json(const platform::Json& json, ColorCha& colors);
void from_json(const platform::Json& json, J_Data& data);
