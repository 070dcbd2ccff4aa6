/*
 * Checks the loaded content and collects its errors instead of stopping at the first.
 * CheckDataBase makes a Checker, whose constructor gathers the ids of the lists that other rows
 * refer to; Run then walks the lists against those sets. Each field's check runs inside Field,
 * where the parsers, ContentBounds and Fail all report by throwing a ContentError, and Field turns
 * that into an entry of errors_ with its list, row and field. The id sets must be complete before
 * Run starts, because a row may name a row of another list or one further down its own.
 */
#include "DataBase/DataBaseCheck.h"

#include <functional>
#include <set>
#include <string>

#include "DataBase/ContentBounds.h"
#include "DataBase/IdRange.h"
#include "DataBase/TextSyntax.h"
#include "Static/AppearanceEnum.h"
#include "Static/ItemEnum.h"
#include "platform/resources/AssetPath.h"

namespace {

// Repeated IDs collapse into one entry here, so duplicates have to be found on the rows
// themselves, as Unique does.
template <typename Row>
std::set<std::int32_t> IdsOf(const std::vector<std::shared_ptr<const Row>>& rows) {
    std::set<std::int32_t> ids;
    for (const auto& row : rows) {
        ids.insert(row->ID);
    }
    return ids;
}

// Kept apart from the set of all items so that a Price naming an existing item can still be
// refused when that item is equipment.
std::set<std::int32_t> EquipmentOf(const std::vector<std::shared_ptr<const ItemType>>& rows) {
    std::set<std::int32_t> ids;
    for (const auto& row : rows) {
        if (row->Type == static_cast<std::int32_t>(ItemEnum::Equipment)) {
            ids.insert(row->ID);
        }
    }
    return ids;
}

// Serves one run over one database: it keeps a reference to the database, which must outlive it,
// and Run gives its error list away.
class Checker {
public:
    explicit Checker(const DataBaseID& db)
        : db_(db),
          items_(IdsOf(db.ItemDB)),
          equipment_(EquipmentOf(db.ItemDB)),
          appearances_(IdsOf(db.AppearanceDB)),
          professions_(IdsOf(db.ProfessionDB)),
          skills_(IdsOf(db.SkillDB)),
          enemies_(IdsOf(db.EnemyDB)) {}

    // Errors come out in the order of the passes: repeated IDs of every list, then paths, then the
    // remaining fields row by row.
    std::vector<ContentError> Run() {
        Unique("ItemDB", db_.ItemDB);
        Unique("AppearanceDB", db_.AppearanceDB);
        Unique("AdventureDB", db_.AdventureDB);
        Unique("ProfessionDB", db_.ProfessionDB);
        Unique("SkillDB", db_.SkillDB);
        Unique("CompanionDB", db_.CompanionDB);
        Unique("EnemyDB", db_.EnemyDB);
        Unique("ShopDB", db_.ShopDB);
        // AdventureDB and ShopDB have no such pass, as their rows are read without a Path.
        InsideAssets("ItemDB", db_.ItemDB);
        InsideAssets("AppearanceDB", db_.AppearanceDB);
        InsideAssets("ProfessionDB", db_.ProfessionDB);
        InsideAssets("SkillDB", db_.SkillDB);
        InsideAssets("CompanionDB", db_.CompanionDB);
        InsideAssets("EnemyDB", db_.EnemyDB);
        for (const auto& row : db_.ItemDB) {
            CheckItem(*row);
        }
        for (const auto& row : db_.AppearanceDB) {
            CheckAppearance(*row);
        }
        for (const auto& row : db_.AdventureDB) {
            CheckAdventure(*row);
        }
        for (const auto& row : db_.ProfessionDB) {
            CheckProfession(*row);
        }
        for (const auto& row : db_.SkillDB) {
            // The parsed number is dropped; only a ContentError thrown on the way matters.
            Field("SkillDB", row->ID, "BelongTo", [&] { TextSyntax::ParseInt32(row->BelongTo); });
        }
        for (const auto& row : db_.CompanionDB) {
            CheckCompanion(*row);
        }
        // A member is not moved out by a plain return, so without std::move the whole list would
        // be copied.
        return std::move(errors_);
    }

private:
    using Check = std::function<void()>;

    // Runs one field's check; a parse failure is recorded at the row and field.
    void Field(const std::string& list, std::int32_t id, const std::string& field,
               const Check& check) {
        // The first throw ends the check, so one field yields at most one error, while the row's
        // other fields are still checked. Exceptions other than ContentError pass through and end
        // the whole run.
        try {
            check();
        } catch (const ContentError& error) {
            // The checks throw without knowing where they are; the list, row and field are
            // attached here.
            errors_.push_back(error.At(list, std::to_string(id), field));
        }
    }

    // Throws an error with no place in it, so it belongs inside a check run by Field.
    static void Fail(const std::string& problem) { throw ContentError(problem); }

    static void Names(const std::set<std::int32_t>& ids, std::int32_t id, const std::string& what) {
        if (ids.count(id) == 0) {
            Fail("names " + what + " " + std::to_string(id) + ", which does not exist");
        }
    }

    template <typename Row>
    void Unique(const std::string& list, const std::vector<std::shared_ptr<const Row>>& rows) {
        std::set<std::int32_t> seen;
        for (const auto& row : rows) {
            // The insert reports false for an ID already seen, so three rows sharing one ID give
            // two errors.
            if (!seen.insert(row->ID).second) {
                errors_.emplace_back(list, std::to_string(row->ID), "ID", "the ID is used twice");
            }
        }
    }

    // Paths name pictures, looks and templates under the assets folder, never beside it.
    template <typename Row>
    void InsideAssets(const std::string& list,
                      const std::vector<std::shared_ptr<const Row>>& rows) {
        for (const auto& row : rows) {
            Field(list, row->ID, "Path", [&] {
                // A returned value is the description of what is wrong with the path; an empty
                // result lets it pass.
                if (const auto problem = platform::AssetPath::Problem(row->Path)) {
                    Fail(*problem);
                }
            });
        }
    }

    void CheckItem(const ItemType& row) {
        // Read once out here because the Type check and the AppearanceType check both need it; a
        // row with an unknown type still gets its other fields checked.
        const auto type = static_cast<ItemEnum>(row.Type);
        Field("ItemDB", row.ID, "Type", [&] {
            if (type != ItemEnum::NormalItem && type != ItemEnum::Equipment) {
                Fail("the type must be 0 (normal item) or 1 (equipment)");
            }
        });
        Field("ItemDB", row.ID, "AppearanceType", [&] {
            const AppearanceEnum kind = ParseAppearanceEnum(row.AppearanceType);
            // A normal item may leave its kind at None, but the Item constructor throws for
            // equipment without one.
            if (type == ItemEnum::Equipment && kind == AppearanceEnum::None) {
                Fail("equipment must name its kind");
            }
        });
        Field("ItemDB", row.ID, "Price", [&] {
            // Syntax first, then amounts, then ids: each step relies on the one before having
            // passed.
            const auto yields = TextSyntax::ParsePrice(row.Price);
            ContentBounds::CheckPrice(yields);
            for (const auto& entry : yields) {
                // The span is tested before existence, so that an id such as 102000001, which
                // belongs to the appearance parts, is reported as no material rather than as a
                // missing item.
                if (!IdRange::items.Holds(entry.id)) {
                    Fail("yields " + std::to_string(entry.id) + ", which is no material id");
                }
                Names(items_, entry.id, "item");
                // Materials must be normal items; equipment lies in the same id span, so neither
                // test above catches it.
                if (equipment_.count(entry.id) != 0) {
                    Fail("yields " + std::to_string(entry.id) + ", which is equipment");
                }
            }
        });
    }

    void CheckAppearance(const AppearanceType& row) {
        Field("AppearanceDB", row.ID, "ID", [&] {
            // Ends are included: 102000001 and 102999999 pass, 101000005 is refused.
            if (!IdRange::appearances.Holds(row.ID)) {
                Fail("appearance ids lie from " + std::to_string(IdRange::appearances.first) +
                     " to " + std::to_string(IdRange::appearances.last));
            }
        });
        Field("AppearanceDB", row.ID, "Type", [&] {
            static const std::set<AppearanceEnum> unused = {
                AppearanceEnum::Vest, AppearanceEnum::Pauldrons, AppearanceEnum::Gloves,
                AppearanceEnum::Belt, AppearanceEnum::Boots,     AppearanceEnum::Melee1H_2,
                AppearanceEnum::None};
            // These kinds parse correctly but may not stand in a part row, so the parser alone
            // would let them through.
            if (unused.count(ParseAppearanceEnum(row.Type)) != 0) {
                Fail("\"" + row.Type + "\" is not a kind of a part row");
            }
        });
    }

    void CheckRewards(const AdventureType& row) {
        using Kind = TextSyntax::RewardEntry::Kind;
        const auto rewards = TextSyntax::ParseRewards(row.Value);
        ContentBounds::CheckRewards(rewards);
        for (const auto& reward : rewards) {
            // Item and part ids are looked up in their own sets, whether the reward is a count or
            // a chance. Other reward kinds have no row to look up.
            if (reward.kind == Kind::ItemCount || reward.kind == Kind::ItemChance) {
                Names(items_, reward.id, "item");
            } else if (reward.kind == Kind::AppearanceCount ||
                       reward.kind == Kind::AppearanceChance) {
                Names(appearances_, reward.id, "appearance part");
            }
        }
    }

    void CheckAdventure(const AdventureType& row) {
        const std::string list = "AdventureDB";
        Field(list, row.ID, "StarCondition",
              [&] { TextSyntax::ParseStarCondition(row.StarCondition); });
        Field(list, row.ID, "Enemys", [&] {
            const auto waves = TextSyntax::ParseEnemyWaves(row.Enemys);
            ContentBounds::CheckEnemyWaves(waves);
            for (const auto& wave : waves) {
                for (const auto& group : wave) {
                    // Only the enemy's existence is tested here; wave and group sizes were bounded
                    // just before.
                    Names(enemies_, group.id, "enemy");
                }
            }
        });
        Field(list, row.ID, "Normal", [&] { TextSyntax::ParseEnemyAttributes(row.Normal); });
        Field(list, row.ID, "Elite", [&] { TextSyntax::ParseEnemyAttributes(row.Elite); });
        Field(list, row.ID, "Boss", [&] { TextSyntax::ParseEnemyAttributes(row.Boss); });
        Field(list, row.ID, "Value", [&] { CheckRewards(row); });
    }

    // Below 1 nothing can ever be learned, and every saved level would be cut away in play.
    static void CheckMaxLevel(std::int32_t maxLevel) {
        if (maxLevel < 1) {
            Fail("MaxLevel must be at least 1, found " + std::to_string(maxLevel));
        }
    }

    // The cost line must run from level 0 up to MaxLevel, or some levels can never be bought.
    void CheckPriceLevels(const std::string& text, std::int32_t maxLevel) {
        const auto levels = TextSyntax::ParseUpgradePrice(text);
        ContentBounds::CheckUpgradePrice(levels);
        // The size test comes first, so front and back are never called on an empty list. With
        // MaxLevel 10, levels 0 and 10 pass, while 0 and 5 fail because 5 is below 10.
        if (levels.size() < 2 || levels.front().level != 0 || levels.back().level < maxLevel) {
            Fail("price levels must start at 0 and reach MaxLevel " + std::to_string(maxLevel));
        }
        std::int32_t previous = 0;
        // Marks that there is no earlier level yet. Without it the opening level 0 would be
        // compared with the initial previous of 0 and refused.
        bool first = true;
        for (const auto& level : levels) {
            // Equal levels are refused too: 0, 10, 10 fails at the second 10, and 0, 30, 20, 40
            // fails at 20.
            if (!first && level.level <= previous) {
                Fail("price levels must rise: " + std::to_string(level.level) + " follows " +
                     std::to_string(previous));
            }
            for (const auto& cost : level.costs) {
                // Keys 0 to 2 do not stand for item rows and are skipped; every other key,
                // negative ones included, must be an item's ID.
                if (cost.key < 0 || cost.key > 2) {
                    Names(items_, cost.key, "item");
                }
            }
            previous = level.level;
            first = false;
        }
    }

    void CheckIds(const std::string& text, const std::set<std::int32_t>& ids,
                  const std::string& what) {
        // Stops at the first unknown id, so a list with two of them shows the second only once the
        // first is gone.
        for (const std::int32_t id : TextSyntax::ParseIdList(text)) {
            Names(ids, id, what);
        }
    }

    void CheckProfession(const ProfessionType& row) {
        const std::string list = "ProfessionDB";
        Field(list, row.ID, "MaxLevel", [&] { CheckMaxLevel(row.MaxLevel); });
        Field(list, row.ID, "Condition",
              [&] { CheckIds(row.Condition, professions_, "profession"); });
        Field(list, row.ID, "AfterProfession",
              [&] { CheckIds(row.AfterProfession, professions_, "profession"); });
        Field(list, row.ID, "Upgrade", [&] { TextSyntax::ParseUpgrade(row.Upgrade, false); });
        Field(list, row.ID, "Value", [&] { TextSyntax::ParseProfessionPage(row.Value); });
        // MaxLevel is used as it stands in the row, even when its own check has just failed, so
        // one wrong MaxLevel can show up under both fields.
        Field(list, row.ID, "UpgradePrice",
              [&] { CheckPriceLevels(row.UpgradePrice, row.MaxLevel); });
    }

    void CheckCompanion(const CompanionType& row) {
        const std::string list = "CompanionDB";
        Field(list, row.ID, "MaxLevel", [&] { CheckMaxLevel(row.MaxLevel); });
        Field(list, row.ID, "Profession",
              [&] { CheckIds(row.Profession, professions_, "profession"); });
        Field(list, row.ID, "Skill", [&] { CheckIds(row.Skill, skills_, "skill"); });
        Field(list, row.ID, "Upgrade", [&] { TextSyntax::ParseUpgrade(row.Upgrade, true); });
        Field(list, row.ID, "UpgradePrice",
              [&] { CheckPriceLevels(row.UpgradePrice, row.MaxLevel); });
    }

    const DataBaseID& db_;
    std::set<std::int32_t> items_;
    std::set<std::int32_t> equipment_;
    std::set<std::int32_t> appearances_;
    std::set<std::int32_t> professions_;
    std::set<std::int32_t> skills_;
    std::set<std::int32_t> enemies_;
    std::vector<ContentError> errors_;
};

}  // namespace

// An empty result means that none of the checks failed.
std::vector<ContentError> CheckDataBase(const DataBaseID& db) {
    return Checker(db).Run();
}
