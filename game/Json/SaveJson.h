#pragma once

#include "Json/J_Data.h"
#include "platform/core/Json.h"

// JSON of the save records, by the field tables of SaveFields.h: keys named and ordered like
// the fields, enumerations as numbers, colours as {"r","g","b","a"}. UpgradePrice's item list
// is never written.
//
// Reading brings any record into shape instead of failing: a missing key, or one of the wrong
// type, keeps the value of a new record; unknown keys are ignored; short arrays are padded and
// values that would make the game index out of bounds are put back into range. An attribute of
// a kind outside the enumeration is dropped with its value.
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

void from_json(const platform::Json& json, J_Data& data);

// Throws SaveUnreadable unless `json` is an object holding at least one field of J_Data and
// every field it holds, nested records included, has its field's kind. What it lacks is left
// to reading, as for an older version's save.
void CheckIsSaveRecord(const platform::Json& json);
