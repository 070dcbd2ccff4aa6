#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "Json/J_Data.h"

// The fields of every save record, in declaration order, each with its JSON key. Writing,
// reading and checking a save all walk these tables, so every key is spelled once. An entry may
// carry the rule that reading applies to a damaged value; a field the save leaves out is listed
// as not saved, so that each table still covers its whole record.
//
// A table is walked as Fields(record, visit): visit(key, field) or visit(key, field, rule) for a
// saved field, visit(notSaved, field) for one that is not.
namespace SaveFields {

// A number outside [lowest, highest] is moved to the nearer end.
struct Clamp {
    double lowest;
    double highest;
};

// A slot number, 0 (none) to 3; any other value means none.
struct Slot {
    static constexpr std::int32_t highest = 3;
};

struct NotSaved {};
inline constexpr NotSaved notSaved{};

inline constexpr Clamp level{0, std::numeric_limits<std::int32_t>::max()};
inline constexpr Clamp count{0, std::numeric_limits<std::int32_t>::max()};
inline constexpr Clamp stars{0, 3};
inline constexpr Clamp adCount{0, 6};
inline constexpr Clamp guideStep{0, std::numeric_limits<std::int32_t>::max()};
// Far beyond anything a piece rolls, and small enough that no sum of powers leaves 64 bits.
inline constexpr Clamp attributeValue{-1e9, 1e9};

template <class R, class Record>
concept RecordOf = std::same_as<std::remove_const_t<R>, Record>;

template <RecordOf<platform::Color32> R, class Visit>
void Fields(R& r, Visit&& visit) {
    visit("r", r.r);
    visit("g", r.g);
    visit("b", r.b);
    visit("a", r.a);
}

template <RecordOf<UpgradePrice> R, class Visit>
void Fields(R& r, Visit&& visit) {
    visit("level", r.level, level);
    visit("countPrice", r.countPrice);
    visit(notSaved, r.itemPrice_List);
}

template <RecordOf<ItemSave> R, class Visit>
void Fields(R& r, Visit&& visit) {
    visit("ID", r.ID);
    visit("Count", r.Count, count);
    visit("Level", r.Level, level);
    visit("isEquiped", r.isEquiped);
    visit("isNew", r.isNew);
    visit("AttributeType_Arr", r.AttributeType_Arr);
    visit("AttributeValue_Arr", r.AttributeValue_Arr, attributeValue);
    visit("MainAttributeTypes", r.MainAttributeTypes);
    visit("MainAttributeValues", r.MainAttributeValues, attributeValue);
}

template <RecordOf<SkillSave> R, class Visit>
void Fields(R& r, Visit&& visit) {
    visit("ID", r.ID);
    visit("Level", r.Level, level);
    visit("index", r.index, Slot{});
}

template <RecordOf<CompanionSave> R, class Visit>
void Fields(R& r, Visit&& visit) {
    visit("ID", r.ID);
    visit("Level", r.Level, level);
    visit("index", r.index, Slot{});
    visit("skillSave_List", r.skillSave_List);
    visit("totalUpgradePrice", r.totalUpgradePrice);
}

template <RecordOf<ProfessionSave> R, class Visit>
void Fields(R& r, Visit&& visit) {
    visit("ID", r.ID);
    visit("Level", r.Level, level);
    visit("totalUpgradePrice", r.totalUpgradePrice);
}

template <RecordOf<AdventureSave> R, class Visit>
void Fields(R& r, Visit&& visit) {
    visit("ID", r.ID);
    visit("Stars", r.Stars, stars);
}

template <RecordOf<AppearanceSave> R, class Visit>
void Fields(R& r, Visit&& visit) {
    visit("ID", r.ID);
    visit("isUnlock", r.isUnlock);
    visit("isEquiped", r.isEquiped);
}

template <RecordOf<ShopSave> R, class Visit>
void Fields(R& r, Visit&& visit) {
    visit("ID", r.ID);
    visit("Count", r.Count, count);
}

template <RecordOf<ColorCha> R, class Visit>
void Fields(R& r, Visit&& visit) {
    visit("hairColor", r.hairColor);
    visit("eyesColor", r.eyesColor);
    visit("beardColor", r.beardColor);
    visit("appearanceID", r.appearanceID);
    visit("isFullHair", r.isFullHair);
    visit("isHideHelmet", r.isHideHelmet);
}

template <RecordOf<J_Data> R, class Visit>
void Fields(R& r, Visit&& visit) {
    visit("equipEnhance", r.equipEnhance);
    visit("guaJiAdventureID", r.guaJiAdventureID);
    visit("lastSaveTime", r.lastSaveTime);
    visit("lastGainTime", r.lastGainTime);
    visit("adCount", r.adCount, adCount);
    visit("coin", r.coin);
    visit("gem", r.gem);
    visit("energy", r.energy);
    visit("professionExp", r.professionExp);
    visit("skillExp", r.skillExp);
    visit("colorCha", r.colorCha);
    visit("companionSave_List", r.companionSave_List);
    visit("itemSave_List", r.itemSave_List);
    visit("adventureSave_List", r.adventureSave_List);
    visit("appearanceSave_List", r.appearanceSave_List);
    visit("professionSave_List", r.professionSave_List);
    visit("skillSave_List", r.skillSave_List);
    visit("shopSave_List", r.shopSave_List);
    visit("dropsWithoutUpgrade", r.dropsWithoutUpgrade, count);
    visit("guideStep", r.guideStep, guideStep);
}

template <class Record>
concept HasFields = requires(Record& record) {
    Fields(record, [](auto&&...) {});
};

}  // namespace SaveFields
