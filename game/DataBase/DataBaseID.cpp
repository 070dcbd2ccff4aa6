/*
 * Reads the game's content from JSON into typed rows and gives up at the first thing that does not
 * fit. LoadFile reads the text and passes it to FromText, which parses it and passes the result to
 * FromJson, which calls ReadList for each list. ReadList makes an empty record per row and lets
 * the matching Fields overload name its members to a RowReader, which finds the key, checks the
 * type and stores the value. A caller therefore gets either a complete DataBaseID or an exception.
 */
#include "DataBase/DataBaseID.h"

#include <limits>
#include <string>

#include "Static/ContentError.h"
#include "platform/core/TextFile.h"
#include "platform/resources/Resources.h"
#include "platform/system/Utf8Path.h"

namespace {

// Rows are flat; the room above that is for fields the game does not read. A deeper text is
// refused before a message that prints one of its values could recurse through it.
constexpr std::size_t deepestContent = 32;

// The fields of each record, in their declared order, for reading them by name.
template <typename Visit>
void Fields(ItemType& r, Visit&& visit) {
    // The text is the JSON key, and the member's type picks the RowReader overload: an int32
    // demands a number, a string demands a text. A member added to a record needs a line here as
    // well, or it silently keeps its default. With several faulty fields in a row, the first one
    // in this order is reported.
    visit("ID", r.ID);
    visit("Name", r.Name);
    visit("Status", r.Status);
    visit("Type", r.Type);
    visit("AppearanceType", r.AppearanceType);
    visit("Value", r.Value);
    visit("Price", r.Price);
    visit("Path", r.Path);
    visit("Description", r.Description);
    visit("GetMethod", r.GetMethod);
}

template <typename Visit>
void Fields(AppearanceType& r, Visit&& visit) {
    visit("ID", r.ID);
    visit("Name", r.Name);
    visit("Type", r.Type);
    visit("Path", r.Path);
    visit("Description", r.Description);
    visit("GetMethod", r.GetMethod);
}

template <typename Visit>
void Fields(AdventureType& r, Visit&& visit) {
    visit("ID", r.ID);
    visit("Name", r.Name);
    visit("Chapter", r.Chapter);
    visit("Num", r.Num);
    visit("Level", r.Level);
    visit("EquipLevel", r.EquipLevel);
    visit("StarCondition", r.StarCondition);
    visit("Enemys", r.Enemys);
    visit("Normal", r.Normal);
    visit("Elite", r.Elite);
    visit("Boss", r.Boss);
    visit("Value", r.Value);
    visit("Description", r.Description);
}

template <typename Visit>
void Fields(ProfessionType& r, Visit&& visit) {
    visit("ID", r.ID);
    visit("Name", r.Name);
    visit("Status", r.Status);
    visit("MaxLevel", r.MaxLevel);
    visit("Condition", r.Condition);
    visit("AfterProfession", r.AfterProfession);
    visit("Base", r.Base);
    visit("Upgrade", r.Upgrade);
    visit("Value", r.Value);
    visit("UpgradePrice", r.UpgradePrice);
    visit("Path", r.Path);
    visit("Description", r.Description);
    visit("GetMethod", r.GetMethod);
}

template <typename Visit>
void Fields(SkillType& r, Visit&& visit) {
    visit("ID", r.ID);
    visit("Name", r.Name);
    visit("Status", r.Status);
    visit("Type", r.Type);
    visit("BelongTo", r.BelongTo);
    visit("MaxLevel", r.MaxLevel);
    visit("Energy", r.Energy);
    visit("Value", r.Value);
    visit("Path", r.Path);
    visit("Description", r.Description);
    visit("GetMethod", r.GetMethod);
}

template <typename Visit>
void Fields(CompanionType& r, Visit&& visit) {
    visit("ID", r.ID);
    visit("Name", r.Name);
    visit("Status", r.Status);
    visit("Type", r.Type);
    visit("MaxLevel", r.MaxLevel);
    visit("Profession", r.Profession);
    visit("Skill", r.Skill);
    visit("Base", r.Base);
    visit("Upgrade", r.Upgrade);
    visit("Value", r.Value);
    visit("UpgradePrice", r.UpgradePrice);
    visit("Path", r.Path);
    visit("Description", r.Description);
    visit("GetMethod", r.GetMethod);
}

template <typename Visit>
void Fields(EnemyType& r, Visit&& visit) {
    visit("ID", r.ID);
    visit("Name", r.Name);
    visit("Skill", r.Skill);
    visit("Path", r.Path);
}

template <typename Visit>
void Fields(ShopType& r, Visit&& visit) {
    visit("ID", r.ID);
    visit("Name", r.Name);
    visit("Value", r.Value);
    visit("Description", r.Description);
}

// The visitor handed to Fields. It refers to the JSON row without copying it, so the parsed
// document must outlive it; ReadList keeps one only for a single pass of its loop.
class RowReader {
public:
    RowReader(const std::string& list, std::size_t index, const platform::Json& row)
        : list_(list), rowName_("#" + std::to_string(index)), row_(row) {
        // Until an ID has been read the row goes by its position counted from 0, so the third row
        // is reported as #2.
        if (!row_.is_object()) {
            Fail("", "the row is not an object");
        }
        // Name the row by its ID in later messages when the ID itself is readable.
        const auto id = row_.find("ID");
        // A missing or unusable ID raises nothing here; the row keeps its position name, and the
        // error follows when Fields visits ID.
        if (id != row_.end() && IsInt32(*id)) {
            rowName_ = std::to_string(id->get<std::int64_t>());
        }
    }

    void operator()(const char* field, std::int32_t& value) const {
        const platform::Json& json = Field(field);
        if (!IsInt32(json)) {
            // The message prints the whole value found, which may be nested; the depth limit at
            // parsing keeps that printing shallow.
            Fail(field, "expected a 32-bit integer, found " + json.dump());
        }
        // The narrowing cannot lose anything, as IsInt32 has already confirmed the range.
        value = static_cast<std::int32_t>(json.get<std::int64_t>());
    }

    void operator()(const char* field, std::string& value) const {
        const platform::Json& json = Field(field);
        if (!json.is_string()) {
            Fail(field, "expected a text, found " + json.dump());
        }
        value = json.get<std::string>();
    }

private:
    // Tells whether the value is a whole number that fits: 2147483647 passes, 2147483648 does not,
    // and 3.0 is refused because JSON parsing stores it as a floating-point number.
    static bool IsInt32(const platform::Json& json) {
        // Unsigned numbers are also reported as integers, so they are handled first; a value above
        // the signed 64-bit range would otherwise wrap when read and might appear to fit.
        if (json.is_number_unsigned()) {
            return json.get<std::uint64_t>() <=
                   static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
        }
        if (json.is_number_integer()) {
            const auto value = json.get<std::int64_t>();
            return value >= std::numeric_limits<std::int32_t>::min() &&
                   value <= std::numeric_limits<std::int32_t>::max();
        }
        return false;
    }

    const platform::Json& Field(const char* field) const {
        const auto found = row_.find(field);
        // Fail does not return, so the dereference below is reached only with a field that was
        // found.
        if (found == row_.end()) {
            Fail(field, "the field is missing");
        }
        return *found;
    }

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw ContentError(list_, rowName_, field, problem);
    }

    std::string list_;
    std::string rowName_;
    const platform::Json& row_;
};

// An empty array gives an empty list, while a missing one throws. One faulty row throws away the
// rows already read.
template <typename Record>
std::vector<std::shared_ptr<const Record>> ReadList(const platform::Json& json,
                                                    const std::string& list) {
    const auto found = json.find(list);
    if (found == json.end() || !found->is_array()) {
        throw ContentError(list, "", "", "the list is missing or not an array");
    }
    std::vector<std::shared_ptr<const Record>> records;
    records.reserve(found->size());
    for (std::size_t i = 0; i < found->size(); ++i) {
        const RowReader reader(list, i, (*found)[i]);
        // The record is filled while still mutable and becomes const when it enters the list, so
        // nobody holding a row from the list can change it through that pointer.
        auto record = std::make_shared<Record>();
        Fields(*record, reader);
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace

DataBaseID DataBaseID::FromJson(const platform::Json& json) {
    // Checked up front because the lists are looked up by key, which needs an object.
    if (!json.is_object()) {
        throw ContentError("DataBaseID", "", "", "the database is not a JSON object");
    }
    DataBaseID db;
    db.ItemDB = ReadList<ItemType>(json, "ItemDB");
    db.AppearanceDB = ReadList<AppearanceType>(json, "AppearanceDB");
    db.AdventureDB = ReadList<AdventureType>(json, "AdventureDB");
    db.ProfessionDB = ReadList<ProfessionType>(json, "ProfessionDB");
    db.SkillDB = ReadList<SkillType>(json, "SkillDB");
    db.CompanionDB = ReadList<CompanionType>(json, "CompanionDB");
    db.EnemyDB = ReadList<EnemyType>(json, "EnemyDB");
    db.ShopDB = ReadList<ShopType>(json, "ShopDB");
    return db;
}

DataBaseID DataBaseID::FromText(std::string_view text, const std::string& source) {
    // Unparsable text is reported by an empty result with a reason, but the JSON library may also
    // throw; the catch turns that into the same kind of error, also for anything thrown while
    // FromJson reads.
    try {
        std::string reason;
        auto json = platform::ParseJsonWithin(text, deepestContent, &reason);
        if (!json) {
            throw ContentError("DataBaseID", "", "", source + " is not valid JSON: " + reason);
        }
        return FromJson(*json);
    } catch (const platform::Json::exception& error) {
        throw ContentError("DataBaseID", "", "", source + " is not valid JSON: " + error.what());
    }
}

DataBaseID DataBaseID::LoadFile(const std::filesystem::path& file) {
    std::string reason;
    // The size limit for text assets applies here too; a larger file fails like an unreadable one,
    // with its reason in the message.
    const auto text =
        platform::TextFile::Read(file, platform::Resources::largestTextAsset, &reason);
    if (!text) {
        throw ContentError("DataBaseID", "", "",
                           "cannot read " + platform::Utf8FromPath(file) + ": " + reason);
    }
    return FromText(*text, platform::Utf8FromPath(file));
}
