#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>

#include "Json/JsonUse.h"
#include "Json/SaveFields.h"
#include "Json/SaveJson.h"

namespace {

using platform::Json;
using SaveFields::HasFields;

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

// Converts to any field type; only ever used unevaluated, to count an aggregate's fields.
struct AnyField {
    template <class T>
    operator T() const;
};

template <class Record, class... Given>
constexpr std::size_t AggregateFieldCount() {
    if constexpr (requires { Record{Given{}..., AnyField{}}; }) {
        return AggregateFieldCount<Record, Given..., AnyField>();
    } else {
        return sizeof...(Given);
    }
}

// A field left out of a table leaves a gap between the fields it lists, or room after the
// last one; an aggregate's fields are counted as well, since a small last field may hide in
// the padding.
template <class Record>
void ExpectTableCoversRecord(const char* name) {
    SCOPED_TRACE(name);
    Record record{};
    const auto* base = reinterpret_cast<const char*>(&record);
    std::size_t end = 0;
    std::size_t listed = 0;
    SaveFields::Fields(record, [&]<class Field>(const auto&, Field& field, const auto&...) {
        const auto offset = static_cast<std::size_t>(reinterpret_cast<const char*>(&field) - base);
        const std::size_t next = (end + alignof(Field) - 1) / alignof(Field) * alignof(Field);
        EXPECT_EQ(offset, next) << "a field before entry " << listed << " is not in the table";
        end = offset + sizeof(Field);
        ++listed;
    });
    const std::size_t size = (end + alignof(Record) - 1) / alignof(Record) * alignof(Record);
    EXPECT_EQ(size, sizeof(Record)) << "fields after the last entry are not in the table";
    if constexpr (std::is_aggregate_v<Record>) {
        EXPECT_EQ(listed, AggregateFieldCount<Record>());
    }
}

TEST(SaveFields, EachTableListsEveryFieldOfItsRecordInOrder) {
    ExpectTableCoversRecord<platform::Color32>("Color32");
    ExpectTableCoversRecord<UpgradePrice>("UpgradePrice");
    ExpectTableCoversRecord<ItemSave>("ItemSave");
    ExpectTableCoversRecord<SkillSave>("SkillSave");
    ExpectTableCoversRecord<CompanionSave>("CompanionSave");
    ExpectTableCoversRecord<ProfessionSave>("ProfessionSave");
    ExpectTableCoversRecord<AdventureSave>("AdventureSave");
    ExpectTableCoversRecord<AppearanceSave>("AppearanceSave");
    ExpectTableCoversRecord<ShopSave>("ShopSave");
    ExpectTableCoversRecord<ColorCha>("ColorCha");
    ExpectTableCoversRecord<J_Data>("J_Data");
}

// Gives every saved field a value of its own that no new record has and that reading keeps.
class Filler {
public:
    template <class Field, class... Rule>
    void operator()(const char*, Field& field, const Rule&... rule) {
        Set(field);
        (Within(rule, field), ...);
    }
    template <class Field>
    void operator()(SaveFields::NotSaved, Field&) {}

private:
    template <Integer T>
    void Set(T& value) {
        value = static_cast<T>(next_++);
    }
    // Colour channels stay clear of the new record's channels.
    void Set(std::uint8_t& value) { value = static_cast<std::uint8_t>(next_++ % 7 + 1); }
    void Set(bool& value) { value = !value; }
    void Set(float& value) { value = static_cast<float>(next_++) + 0.5f; }
    void Set(std::string& value) { value = "text " + std::to_string(next_++); }
    void Set(AttributeType& type) { type = static_cast<AttributeType>(next_++ % attributeCount); }
    template <class T>
    void Set(std::vector<T>& list) {
        // Lists a record pads to a length of its own keep that length.
        list.resize(list.empty() ? 2 : list.size());
        for (auto& element : list) {
            Set(element);
        }
    }
    template <class T, std::size_t size>
    void Set(std::array<T, size>& list) {
        for (auto& element : list) {
            Set(element);
        }
    }
    template <class T>
    void Set(std::shared_ptr<T>& record) {
        record = std::make_shared<T>();
        Set(*record);
    }
    template <HasFields Record>
    void Set(Record& record) {
        SaveFields::Fields(record, *this);
    }

    // Strictly inside a range, so never at the end a new record sits on.
    template <Integer T>
    void Within(const SaveFields::Clamp& range, T& value) {
        const auto width = static_cast<std::int64_t>(range.highest - range.lowest) - 1;
        value = static_cast<T>(static_cast<std::int64_t>(range.lowest) + 1 + value % width);
    }
    template <Integer T, std::size_t size>
    void Within(const SaveFields::Clamp& range, std::array<T, size>& values) {
        for (auto& value : values) {
            Within(range, value);
        }
    }
    void Within(const SaveFields::Clamp&, std::vector<float>&) {}
    void Within(SaveFields::Slot, std::int32_t& index) { index = 1 + index % 3; }

    int next_ = 1;
};

// Objects flattened to their paths; arrays stay whole.
void Flatten(const Json& json, const std::string& path, std::map<std::string, Json>& leaves) {
    if (!json.is_object()) {
        leaves[path] = json;
        return;
    }
    for (const auto& [key, value] : json.items()) {
        Flatten(value, path + "/" + key, leaves);
    }
}

template <class Record>
Record Filled() {
    Record record;
    SaveFields::Fields(record, Filler());
    return record;
}

template <class Record>
void ExpectEveryFieldFilled(const char* name) {
    std::map<std::string, Json> filled;
    std::map<std::string, Json> fresh;
    Flatten(Json(Filled<Record>()), "", filled);
    Flatten(Json(Record{}), "", fresh);
    ASSERT_EQ(filled.size(), fresh.size()) << name;
    for (const auto& [path, value] : filled) {
        EXPECT_NE(value, fresh[path]) << name << path;
    }
}

TEST(SaveFields, EveryFieldOfEveryRecordSurvivesWriteAndRead) {
    // Every field gets a value no new record has, so a field that is lost comes back changed.
    ExpectEveryFieldFilled<UpgradePrice>("UpgradePrice");
    ExpectEveryFieldFilled<ItemSave>("ItemSave");
    ExpectEveryFieldFilled<SkillSave>("SkillSave");
    ExpectEveryFieldFilled<CompanionSave>("CompanionSave");
    ExpectEveryFieldFilled<ProfessionSave>("ProfessionSave");
    ExpectEveryFieldFilled<AdventureSave>("AdventureSave");
    ExpectEveryFieldFilled<AppearanceSave>("AppearanceSave");
    ExpectEveryFieldFilled<ShopSave>("ShopSave");
    ExpectEveryFieldFilled<ColorCha>("ColorCha");
    ExpectEveryFieldFilled<J_Data>("J_Data");

    const J_Data record = Filled<J_Data>();
    const std::string json = JsonUse::ToJsonText(record);
    EXPECT_EQ(JsonUse::ToJsonText(JsonUse::FromJsonText(json)), json);
    EXPECT_NO_THROW(CheckIsSaveRecord(Json::parse(json)));
}

}  // namespace
