/*
 * Turns save records into JSON and back, and checks the JSON of an imported save, by walking the
 * SaveFields tables with a visitor. Writer, Reader and KindCheck pass a field to the ToJson, Read
 * or Check overload for its type, and a nested record walks its own table in turn. Reading is
 * lenient: a value of the wrong type mostly leaves the field as it was, rules correct single
 * values, and Settle then repairs what the fields alone cannot. CheckIsSaveRecord is strict and
 * throws at the first wrong kind.
 */
#include "Json/SaveJson.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "Json/SaveFields.h"
#include "Json/SaveUnreadable.h"
#include "platform/core/Log.h"

namespace {

using platform::Json;
using SaveFields::HasFields;
using SaveFields::NotSaved;

constexpr std::size_t countPriceLength = 3;

// bool counts as integral in C++, so it is excluded here and handled by its own overloads.
template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

// --- writing ---

Json ToJson(const std::string& value);
// The overloads are declared before Writer because a template finds functions for library types
// such as std::vector only among those declared ahead of it. A new overload needs its declaration
// here too; the same goes for the Read and Check lists below.
Json ToJson(AttributeType type);
template <class T>
requires std::is_arithmetic_v<T> Json ToJson(T value);
template <class T>
Json ToJson(const std::shared_ptr<T>& record);
template <class T>
Json ToJson(const std::vector<T>& list);
template <class T, std::size_t size>
Json ToJson(const std::array<T, size>& list);
template <HasFields Record>
Json ToJson(const Record& record);

class Writer {
public:
    explicit Writer(Json& json) : json_(json) {}

    // Rules apply to reading alone, so a value is written as it stands even when it lies outside
    // its range.
    template <class Field, class... Rule>
    void operator()(const char* key, const Field& field, const Rule&...) {
        json_[key] = ToJson(field);
    }
    template <class Field>
    void operator()(NotSaved, const Field&) {}

private:
    Json& json_;
};

Json ToJson(const std::string& value) {
    return value;
}

Json ToJson(AttributeType type) {
    // The number is what is stored, so renumbering AttributeType would change the meaning of saves
    // already written.
    return static_cast<std::int32_t>(type);
}

template <class T>
requires std::is_arithmetic_v<T> Json ToJson(T value) {
    return value;
}

template <class T>
Json ToJson(const std::shared_ptr<T>& record) {
    // The reader of record lists drops entries that are not objects, so an empty pointer written
    // as null would vanish unnoticed; throwing stops the whole write instead.
    if (!record) {
        throw std::invalid_argument("the save holds an empty record");
    }
    return ToJson(*record);
}

template <class T>
Json ToJson(const std::vector<T>& list) {
    // Starting from an array writes an empty list as []. An untouched Json would be null, which
    // Read ignores and Check refuses.
    Json array = Json::array();
    for (const auto& element : list) {
        array.push_back(ToJson(element));
    }
    return array;
}

template <class T, std::size_t size>
Json ToJson(const std::array<T, size>& list) {
    Json array = Json::array();
    for (const auto& element : list) {
        array.push_back(ToJson(element));
    }
    return array;
}

template <HasFields Record>
Json ToJson(const Record& record) {
    Json json = Json::object();
    SaveFields::Fields(record, Writer(json));
    return json;
}

// --- reading: each reader leaves `out` as it was when the value has the wrong type ---

template <Integer T>
void Read(const Json& value, T& out);
void Read(const Json& value, bool& out);
void Read(const Json& value, float& out);
void Read(const Json& value, std::string& out);
void Read(const Json& value, AttributeType& out);
template <class T>
void Read(const Json& value, std::vector<T>& out);
template <class T, std::size_t size>
void Read(const Json& value, std::array<T, size>& out);
template <class Record>
void Read(const Json& value, std::vector<std::shared_ptr<Record>>& out);
template <class T>
void Read(const Json& value, std::shared_ptr<T>& out);
template <HasFields Record>
void Read(const Json& value, Record& out);

void Apply(const SaveFields::Clamp& clamp, float& value) {
    value = static_cast<float>(std::clamp<double>(value, clamp.lowest, clamp.highest));
}

// With the bounds of `stars`, 7 becomes 3 and -2 becomes 0. A double holds every 32-bit integer
// exactly, so a value of that size already in range comes back unchanged.
template <Integer T>
void Apply(const SaveFields::Clamp& clamp, T& value) {
    value =
        static_cast<T>(std::clamp<double>(static_cast<double>(value), clamp.lowest, clamp.highest));
}

template <class T>
void Apply(const SaveFields::Clamp& clamp, std::vector<T>& values) {
    for (auto& value : values) {
        Apply(clamp, value);
    }
}

template <class T, std::size_t size>
void Apply(const SaveFields::Clamp& clamp, std::array<T, size>& values) {
    for (auto& value : values) {
        Apply(clamp, value);
    }
}

// Unlike a clamp, this does not move to the nearer end: 7 becomes 0, not 3, so a damaged index
// takes up no slot.
void Apply(SaveFields::Slot, std::int32_t& index) {
    if (index < 0 || index > SaveFields::Slot::highest) {
        index = 0;
    }
}

class Reader {
public:
    explicit Reader(const Json& json) : json_(json) {}

    // A missing key leaves the field with the value it had. The rule runs either way, after the
    // read, so it also holds for that earlier value.
    template <class Field, class... Rule>
    void operator()(const char* key, Field& field, const Rule&... rule) {
        if (const auto found = json_.find(key); found != json_.end()) {
            Read(*found, field);
        }
        (Apply(rule, field), ...);
    }
    template <class Field>
    void operator()(NotSaved, Field&) {}

private:
    const Json& json_;
};

template <Integer T>
void Read(const Json& value, T& out) {
    // This test must come first: is_number_integer is true for unsigned numbers as well, and one
    // above the int64 maximum would turn negative in the other branch. A number that does not fit
    // is ignored rather than wrapped, so 3000000000 leaves a 32-bit signed field as it was.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
            out = static_cast<T>(number);
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<T>::min() && number <= std::numeric_limits<T>::max()) {
            out = static_cast<T>(number);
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
        // The test is made after narrowing: 1e39 is finite as a double but not as a float, and is
        // ignored.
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

// Any number is taken as it is, and anything else as no kind: the piece's settling drops
// what names no kind, so it is never mistaken for attack.
void Read(const Json& value, AttributeType& out) {
    // Read leaves -1 in place when the value is no fitting integer, and KeepKnownKinds later drops
    // the pair for its negative kind. So `out` is written in every case here.
    std::int32_t number = -1;
    Read(value, number);
    out = static_cast<AttributeType>(number);
}

// Elements of the wrong type take the element type's new value.
template <class T>
void Read(const Json& value, std::vector<T>& out) {
    if (!value.is_array()) {
        return;
    }
    // Positions are kept, so lists that belong together stay in step: for integers, [5, "x", 7]
    // becomes 5, 0, 7.
    out.assign(value.size(), T{});
    for (std::size_t i = 0; i < value.size(); ++i) {
        Read(value[i], out[i]);
    }
}

template <class T, std::size_t size>
void Read(const Json& value, std::array<T, size>& out) {
    if (!value.is_array()) {
        return;
    }
    // The length is fixed: extra elements are ignored, and places the JSON does not reach, or
    // fills with a wrong type, keep their earlier values.
    for (std::size_t i = 0; i < size && i < value.size(); ++i) {
        Read(value[i], out[i]);
    }
}

// Entries that are not objects are dropped: a record made up of new values would only name a
// row that does not exist.
template <class Record>
void Read(const Json& value, std::vector<std::shared_ptr<Record>>& out) {
    if (!value.is_array()) {
        return;
    }
    // Cleared only once the value is known to be an array, so a wrong type keeps the earlier list.
    out.clear();
    out.reserve(value.size());
    for (const auto& entry : value) {
        if (entry.is_object()) {
            auto record = std::make_shared<Record>();
            Read(entry, *record);
            out.push_back(std::move(record));
        }
    }
}

template <class T>
void Read(const Json& value, std::shared_ptr<T>& out) {
    // The record is made before its value is looked at, so even a value of the wrong type leaves a
    // default record and not an empty pointer, which writing would refuse.
    if (!out) {
        out = std::make_shared<T>();
    }
    Read(value, *out);
}

// --- settling what the fields alone cannot say ---

void Settle(UpgradePrice& price) {
    // After reading, the list has exactly three entries: 10, 20 becomes 10, 20, 0, and a fourth
    // entry is cut off.
    price.countPrice.resize(countPriceLength, 0);
}

// Attributes are kept in pairs of kind and value. A kind outside the enumeration, or a value
// without a kind, drops its pair; a kind without a value gets 0.
void KeepKnownKinds(std::vector<AttributeType>& types, std::vector<float>& values,
                    std::int32_t itemId) {
    std::vector<AttributeType> keptTypes;
    std::vector<float> keptValues;
    // Kinds 2, -1, 1 with values 5, 6 leave kinds 2, 1 with values 5, 0, given that attributeCount
    // is above 2: the 6 goes with its unknown kind, and the last kind had no value. Both kept
    // lists grow together, so they end equally long.
    for (std::size_t i = 0; i < types.size(); ++i) {
        const auto kind = static_cast<std::int32_t>(types[i]);
        if (kind < 0 || kind >= attributeCount) {
            platform::Log::Warning("Saved item " + std::to_string(itemId) +
                                   " names attribute kind " + std::to_string(kind) +
                                   ", which does not exist; the attribute is dropped");
            continue;
        }
        keptTypes.push_back(types[i]);
        keptValues.push_back(i < values.size() ? values[i] : 0.0f);
    }
    // Compares the lists as they were read, so it has to stay ahead of the moves below, which make
    // the sizes equal.
    if (values.size() > types.size()) {
        platform::Log::Warning("Saved item " + std::to_string(itemId) +
                               " has attribute values without kinds; they are dropped");
    }
    types = std::move(keptTypes);
    values = std::move(keptValues);
}

void Settle(ItemSave& save) {
    // Settle runs after the whole table is read, so the ID for the warnings and both lists of each
    // pair are already in place.
    KeepKnownKinds(save.AttributeType_Arr, save.AttributeValue_Arr, save.ID);
    KeepKnownKinds(save.MainAttributeTypes, save.MainAttributeValues, save.ID);
}

void Settle(ColorCha& colors) {
    // The value of None serves as the list's length, one ID for each number below it; a shorter
    // saved list is filled up with 0 and a longer one is cut.
    colors.appearanceID.resize(static_cast<std::size_t>(AppearanceEnum::None), 0);
}

void Settle(J_Data& data) {
    // After reading there is at least one entry, a default one when the list would otherwise be
    // empty.
    if (data.colorCha.empty()) {
        data.colorCha.emplace_back();
    }
}

// Taken by records that need no settling, as the overloads above are the better match for their
// own types. A further overload must also stand above the record reader, or this empty one is
// chosen without any error.
template <class Record>
void Settle(Record&) {}

template <HasFields Record>
void Read(const Json& value, Record& out) {
    // A value that is not an object leaves the record untouched and unsettled. Nested records are
    // settled by their own Read, before the record that holds them.
    if (value.is_object()) {
        SaveFields::Fields(out, Reader(value));
        Settle(out);
    }
}

// --- checking the kinds of an imported record ---

[[noreturn]] void WrongKind(const std::string& path) {
    throw SaveUnreadable("字段\"" + path + "\"的类型不对");
}

// An empty tag that carries a field's type, so that a Check overload can be chosen without a value
// to read into.
template <class T>
struct Kind {};

template <Integer T>
void Check(const Json& value, Kind<T>, const std::string& path);
void Check(const Json& value, Kind<bool>, const std::string& path);
void Check(const Json& value, Kind<float>, const std::string& path);
void Check(const Json& value, Kind<std::string>, const std::string& path);
void Check(const Json& value, Kind<AttributeType>, const std::string& path);
template <class T>
void Check(const Json& value, Kind<std::vector<T>>, const std::string& path);
template <class T, std::size_t size>
void Check(const Json& value, Kind<std::array<T, size>>, const std::string& path);
template <class T>
void Check(const Json& value, Kind<std::shared_ptr<T>>, const std::string& path);
template <HasFields Record>
void Check(const Json& value, Kind<Record>, const std::string& path);

// Checks the keys that a table and the JSON share. A key the save leaves out passes, and one the
// table does not know is never looked at. The path grows on the way down, so an error can name
// itemSave_List[2].Level.
class KindCheck {
public:
    KindCheck(const Json& json, std::string path) : json_(json), path_(std::move(path)) {}

    template <class Field, class... Rule>
    void operator()(const char* key, const Field&, const Rule&...) {
        if (const auto found = json_.find(key); found != json_.end()) {
            Check(*found, Kind<Field>{}, path_ + key);
        }
    }
    template <class Field>
    void operator()(NotSaved, const Field&) {}

private:
    const Json& json_;
    std::string path_;
};

template <Integer T>
void Check(const Json& value, Kind<T>, const std::string& path) {
    // Only the kind is tested, not the size; Read decides whether the number fits the field.
    if (!value.is_number_integer()) {
        WrongKind(path);
    }
}

void Check(const Json& value, Kind<bool>, const std::string& path) {
    if (!value.is_boolean()) {
        WrongKind(path);
    }
}

void Check(const Json& value, Kind<float>, const std::string& path) {
    // Whole numbers pass too, so 5 is as good as 5.0 for a float.
    if (!value.is_number()) {
        WrongKind(path);
    }
}

void Check(const Json& value, Kind<std::string>, const std::string& path) {
    if (!value.is_string()) {
        WrongKind(path);
    }
}

void Check(const Json& value, Kind<AttributeType>, const std::string& path) {
    Check(value, Kind<std::int32_t>{}, path);
}

template <class Element>
void CheckElements(const Json& value, const std::string& path) {
    if (!value.is_array()) {
        WrongKind(path);
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        Check(value[i], Kind<Element>{}, path + "[" + std::to_string(i) + "]");
    }
}

template <class T>
void Check(const Json& value, Kind<std::vector<T>>, const std::string& path) {
    CheckElements<T>(value, path);
}

template <class T, std::size_t size>
void Check(const Json& value, Kind<std::array<T, size>>, const std::string& path) {
    // The length is not compared with `size`, in keeping with Read, which accepts shorter and
    // longer arrays.
    CheckElements<T>(value, path);
}

template <class T>
void Check(const Json& value, Kind<std::shared_ptr<T>>, const std::string& path) {
    // There is no exception for null: a null entry in a list of records is refused here, though
    // Read would just drop it.
    Check(value, Kind<T>{}, path);
}

template <HasFields Record>
void Check(const Json& value, Kind<Record>, const std::string& path) {
    if (!value.is_object()) {
        WrongKind(path);
    }
    // The probe only supplies the field types. Elements are counted in the JSON, so the probe's
    // own empty lists do not cut the check short.
    const Record probe{};
    SaveFields::Fields(probe, KindCheck(value, path.empty() ? path : path + "."));
}

bool HoldsAnyField(const Json& json) {
    bool found = false;
    const J_Data probe;
    // The visitor accepts only text keys, which works because the table of J_Data lists no
    // notSaved field; adding one there would need a visitor that takes it.
    SaveFields::Fields(
        probe, [&](const char* key, const auto&...) { found = found || json.contains(key); });
    return found;
}

}  // namespace

// Json finds these functions through the record's own namespace, so they have to stay outside the
// unnamed one.
void to_json(Json& json, const UpgradePrice& price) {
    json = ToJson(price);
}
void to_json(Json& json, const ItemSave& save) {
    json = ToJson(save);
}
void to_json(Json& json, const SkillSave& save) {
    json = ToJson(save);
}
void to_json(Json& json, const CompanionSave& save) {
    json = ToJson(save);
}
void to_json(Json& json, const ProfessionSave& save) {
    json = ToJson(save);
}
void to_json(Json& json, const AdventureSave& save) {
    json = ToJson(save);
}
void to_json(Json& json, const AppearanceSave& save) {
    json = ToJson(save);
}
void to_json(Json& json, const ShopSave& save) {
    json = ToJson(save);
}
void to_json(Json& json, const ColorCha& colors) {
    json = ToJson(colors);
}
void to_json(Json& json, const J_Data& data) {
    json = ToJson(data);
}

// Does not refuse wrong kinds, so a caller who wants them reported has to run CheckIsSaveRecord on
// the same JSON first.
void from_json(const Json& json, J_Data& data) {
    Read(json, data);
}

void CheckIsSaveRecord(const Json& json) {
    // Since the check below lets missing keys pass, {} would get through it; one known key is
    // therefore required. {"colorCha": []} is enough.
    if (!json.is_object() || !HoldsAnyField(json)) {
        throw SaveUnreadable("内容里没有存档的任何字段");
    }
    Check(json, Kind<J_Data>{}, "");
}
