#include "Json/SaveJson.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace {

using platform::Json;

constexpr std::size_t countPriceLength = 3;
constexpr std::int32_t highestSlot = 3;
constexpr std::int32_t mostStars = 3;

// --- writing ---

Json ColorJson(const platform::Color32& color) {
    return Json{{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}};
}

template <typename Record>
Json ListJson(const std::vector<std::shared_ptr<Record>>& list) {
    Json array = Json::array();
    for (const auto& record : list) {
        if (!record) {
            throw std::invalid_argument("a save list holds an empty entry");
        }
        array.push_back(*record);
    }
    return array;
}

Json AttributeTypesJson(const std::vector<AttributeType>& types) {
    Json array = Json::array();
    for (const auto type : types) {
        array.push_back(static_cast<std::int32_t>(type));
    }
    return array;
}

// --- reading: each reader leaves `out` as it was when the value has the wrong type ---

void Read(const Json& value, UpgradePrice& out);
void Read(const Json& value, SkillSave& out);
void Read(const Json& value, ColorCha& out);

template <typename Integer>
void Read(const Json& value,
          Integer& out) requires(std::is_integral_v<Integer> && !std::is_same_v<Integer, bool>) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())) {
            out = static_cast<Integer>(number);
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<Integer>::min() &&
            number <= std::numeric_limits<Integer>::max()) {
            out = static_cast<Integer>(number);
        }
    }
}

void Read(const Json& value, bool& out) {
    if (value.is_boolean()) {
        out = value.get<bool>();
    }
}

void Read(const Json& value, float& out) {
    if (value.is_number()) {
        const auto number = value.get<float>();
        if (std::isfinite(number)) {
            out = number;
        }
    }
}

void Read(const Json& value, std::string& out) {
    if (value.is_string()) {
        out = value.get<std::string>();
    }
}

void Read(const Json& value, AttributeType& out) {
    std::int32_t number = -1;
    Read(value, number);
    if (number >= 0 && number < attributeCount) {
        out = static_cast<AttributeType>(number);
    }
}

void Read(const Json& value, platform::Color32& out) {
    if (!value.is_object()) {
        return;
    }
    const auto channel = [&](const char* key, std::uint8_t& target) {
        if (const auto found = value.find(key); found != value.end()) {
            Read(*found, target);
        }
    };
    channel("r", out.r);
    channel("g", out.g);
    channel("b", out.b);
    channel("a", out.a);
}

// Elements of the wrong type take the element type's new value.
template <typename Element>
void Read(const Json& value, std::vector<Element>& out) {
    if (!value.is_array()) {
        return;
    }
    out.assign(value.size(), Element{});
    for (std::size_t i = 0; i < value.size(); ++i) {
        Read(value[i], out[i]);
    }
}

template <typename Element, std::size_t size>
void Read(const Json& value, std::array<Element, size>& out) {
    if (!value.is_array()) {
        return;
    }
    for (std::size_t i = 0; i < size && i < value.size(); ++i) {
        Read(value[i], out[i]);
    }
}

template <typename Record>
void ReadRecord(const Json& value, Record& out) requires std::is_class_v<Record> {
    if (value.is_object()) {
        from_json(value, out);
    }
}

void Read(const Json& value, UpgradePrice& out) {
    ReadRecord(value, out);
}
void Read(const Json& value, SkillSave& out) {
    ReadRecord(value, out);
}
void Read(const Json& value, ColorCha& out) {
    ReadRecord(value, out);
}

// Entries that are not objects are dropped: a record made up of new values would only name a
// row that does not exist.
template <typename Record>
void Read(const Json& value, std::vector<std::shared_ptr<Record>>& out) {
    if (!value.is_array()) {
        return;
    }
    out.clear();
    out.reserve(value.size());
    for (const auto& entry : value) {
        if (entry.is_object()) {
            auto record = std::make_shared<Record>();
            from_json(entry, *record);
            out.push_back(std::move(record));
        }
    }
}

template <typename Field>
void ReadKey(const Json& json, const char* key, Field& out) {
    if (const auto found = json.find(key); found != json.end()) {
        Read(*found, out);
    }
}

std::int32_t NotNegative(std::int32_t level) {
    return std::max(level, 0);
}

std::int32_t SlotOrNone(std::int32_t index) {
    return index >= 0 && index <= highestSlot ? index : 0;
}

// The rolled and main attributes are read in pairs, so both lists of a pair get one length.
void MatchLengths(std::vector<AttributeType>& types, std::vector<float>& values) {
    const auto length = std::max(types.size(), values.size());
    types.resize(length, AttributeType::attack);
    values.resize(length, 0.0f);
}

}  // namespace

void to_json(Json& json, const UpgradePrice& price) {
    json = Json{{"level", price.level}, {"countPrice", price.countPrice}};
}

void to_json(Json& json, const ItemSave& save) {
    json = Json{{"ID", save.ID},
                {"Count", save.Count},
                {"Level", save.Level},
                {"isEquiped", save.isEquiped},
                {"isNew", save.isNew},
                {"AttributeType_Arr", AttributeTypesJson(save.AttributeType_Arr)},
                {"AttributeValue_Arr", save.AttributeValue_Arr},
                {"MainAttributeTypes", AttributeTypesJson(save.MainAttributeTypes)},
                {"MainAttributeValues", save.MainAttributeValues}};
}

void to_json(Json& json, const SkillSave& save) {
    json = Json{{"ID", save.ID}, {"Level", save.Level}, {"index", save.index}};
}

void to_json(Json& json, const CompanionSave& save) {
    json = Json{{"ID", save.ID},
                {"Level", save.Level},
                {"index", save.index},
                {"skillSave_List", save.skillSave_List},
                {"totalUpgradePrice", save.totalUpgradePrice}};
}

void to_json(Json& json, const ProfessionSave& save) {
    json =
        Json{{"ID", save.ID}, {"Level", save.Level}, {"totalUpgradePrice", save.totalUpgradePrice}};
}

void to_json(Json& json, const AdventureSave& save) {
    json = Json{{"ID", save.ID}, {"Stars", save.Stars}};
}

void to_json(Json& json, const AppearanceSave& save) {
    json = Json{{"ID", save.ID}, {"isUnlock", save.isUnlock}, {"isEquiped", save.isEquiped}};
}

void to_json(Json& json, const ShopSave& save) {
    json = Json{{"ID", save.ID}, {"Count", save.Count}};
}

void to_json(Json& json, const ColorCha& colors) {
    json = Json{{"hairColor", ColorJson(colors.hairColor)},
                {"eyesColor", ColorJson(colors.eyesColor)},
                {"beardColor", ColorJson(colors.beardColor)},
                {"appearanceID", colors.appearanceID},
                {"isFullHair", colors.isFullHair},
                {"isHideHelmet", colors.isHideHelmet}};
}

void to_json(Json& json, const J_Data& data) {
    if (!data.equipEnhance) {
        throw std::invalid_argument("the save record has no enhancement levels");
    }
    json = Json{{"equipEnhance", *data.equipEnhance},
                {"guaJiAdventureID", data.guaJiAdventureID},
                {"lastSaveTime", data.lastSaveTime},
                {"lastGainTime", data.lastGainTime},
                {"adCount", data.adCount},
                {"coin", data.coin},
                {"gem", data.gem},
                {"energy", data.energy},
                {"professionExp", data.professionExp},
                {"skillExp", data.skillExp},
                {"colorCha", data.colorCha},
                {"companionSave_List", ListJson(data.companionSave_List)},
                {"itemSave_List", ListJson(data.itemSave_List)},
                {"adventureSave_List", ListJson(data.adventureSave_List)},
                {"appearanceSave_List", ListJson(data.appearanceSave_List)},
                {"professionSave_List", ListJson(data.professionSave_List)},
                {"skillSave_List", ListJson(data.skillSave_List)},
                {"shopSave_List", ListJson(data.shopSave_List)}};
}

void from_json(const Json& json, UpgradePrice& price) {
    ReadKey(json, "level", price.level);
    ReadKey(json, "countPrice", price.countPrice);
    price.level = NotNegative(price.level);
    price.countPrice.resize(countPriceLength, 0);
}

void from_json(const Json& json, ItemSave& save) {
    ReadKey(json, "ID", save.ID);
    ReadKey(json, "Count", save.Count);
    ReadKey(json, "Level", save.Level);
    ReadKey(json, "isEquiped", save.isEquiped);
    ReadKey(json, "isNew", save.isNew);
    ReadKey(json, "AttributeType_Arr", save.AttributeType_Arr);
    ReadKey(json, "AttributeValue_Arr", save.AttributeValue_Arr);
    ReadKey(json, "MainAttributeTypes", save.MainAttributeTypes);
    ReadKey(json, "MainAttributeValues", save.MainAttributeValues);
    save.Level = NotNegative(save.Level);
    MatchLengths(save.AttributeType_Arr, save.AttributeValue_Arr);
    MatchLengths(save.MainAttributeTypes, save.MainAttributeValues);
}

void from_json(const Json& json, SkillSave& save) {
    ReadKey(json, "ID", save.ID);
    ReadKey(json, "Level", save.Level);
    ReadKey(json, "index", save.index);
    save.Level = NotNegative(save.Level);
    save.index = SlotOrNone(save.index);
}

void from_json(const Json& json, CompanionSave& save) {
    ReadKey(json, "ID", save.ID);
    ReadKey(json, "Level", save.Level);
    ReadKey(json, "index", save.index);
    ReadKey(json, "skillSave_List", save.skillSave_List);
    ReadKey(json, "totalUpgradePrice", save.totalUpgradePrice);
    save.Level = NotNegative(save.Level);
    save.index = SlotOrNone(save.index);
}

void from_json(const Json& json, ProfessionSave& save) {
    ReadKey(json, "ID", save.ID);
    ReadKey(json, "Level", save.Level);
    ReadKey(json, "totalUpgradePrice", save.totalUpgradePrice);
    save.Level = NotNegative(save.Level);
}

void from_json(const Json& json, AdventureSave& save) {
    ReadKey(json, "ID", save.ID);
    ReadKey(json, "Stars", save.Stars);
    save.Stars = std::clamp(save.Stars, 0, mostStars);
}

void from_json(const Json& json, AppearanceSave& save) {
    ReadKey(json, "ID", save.ID);
    ReadKey(json, "isUnlock", save.isUnlock);
    ReadKey(json, "isEquiped", save.isEquiped);
}

void from_json(const Json& json, ShopSave& save) {
    ReadKey(json, "ID", save.ID);
    ReadKey(json, "Count", save.Count);
}

void from_json(const Json& json, ColorCha& colors) {
    ReadKey(json, "hairColor", colors.hairColor);
    ReadKey(json, "eyesColor", colors.eyesColor);
    ReadKey(json, "beardColor", colors.beardColor);
    ReadKey(json, "appearanceID", colors.appearanceID);
    ReadKey(json, "isFullHair", colors.isFullHair);
    ReadKey(json, "isHideHelmet", colors.isHideHelmet);
    colors.appearanceID.resize(static_cast<std::size_t>(AppearanceEnum::None), 0);
}

void from_json(const Json& json, J_Data& data) {
    ReadKey(json, "equipEnhance", *data.equipEnhance);
    ReadKey(json, "guaJiAdventureID", data.guaJiAdventureID);
    ReadKey(json, "lastSaveTime", data.lastSaveTime);
    ReadKey(json, "lastGainTime", data.lastGainTime);
    ReadKey(json, "adCount", data.adCount);
    ReadKey(json, "coin", data.coin);
    ReadKey(json, "gem", data.gem);
    ReadKey(json, "energy", data.energy);
    ReadKey(json, "professionExp", data.professionExp);
    ReadKey(json, "skillExp", data.skillExp);
    ReadKey(json, "colorCha", data.colorCha);
    ReadKey(json, "companionSave_List", data.companionSave_List);
    ReadKey(json, "itemSave_List", data.itemSave_List);
    ReadKey(json, "adventureSave_List", data.adventureSave_List);
    ReadKey(json, "appearanceSave_List", data.appearanceSave_List);
    ReadKey(json, "professionSave_List", data.professionSave_List);
    ReadKey(json, "skillSave_List", data.skillSave_List);
    ReadKey(json, "shopSave_List", data.shopSave_List);
    if (data.colorCha.empty()) {
        data.colorCha.emplace_back();
    }
}
