/*
 * Exercises CheckDataBase with one small sound database and a long table of ways to spoil it.
 * SoundDataBase links its rows by id, so the checks between lists have something to follow. Each
 * table entry spoils a freshly built database and expects exactly one error, placed at a list, row
 * and field. The last test goes the other way and sets amounts to large values that must still be
 * accepted, which pins the limits from both sides.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DataBase/DataBaseCheck.h"

namespace {

// The list holds the row as const, but the returned reference stays writable so that a test can
// fill it in. The row lives on the heap, so the reference remains valid when the list grows. Ids
// are not checked, which the duplicate case uses.
template <typename Row>
Row& Add(std::vector<std::shared_ptr<const Row>>& list, std::int32_t id) {
    auto row = std::make_shared<Row>();
    row->ID = id;
    list.push_back(row);
    return *row;
}

// A small database that passes every check; each case spoils one field of it.
DataBaseID SoundDataBase() {
    DataBaseID db;
    Add(db.ItemDB, 101000001);
    // Type 1 marks equipment: it must name its kind, and its Price lists what it breaks down into,
    // here two of item 101000001.
    auto& helmet = Add(db.ItemDB, 201);
    helmet.Type = 1;
    helmet.AppearanceType = "Helmet";
    helmet.Price = "101000001>2";
    Add(db.AppearanceDB, 102000001).Type = "Hair";
    Add(db.EnemyDB, 1001);
    auto& stage = Add(db.AdventureDB, 1);
    stage.StarCondition = "30";
    // A semicolon starts the next wave and a slash adds to the same one; the number after > is the
    // count. This stage has two waves, of three enemies and of one.
    stage.Enemys = "1001*0>3;1001*2>1";
    stage.Normal = "attack>10";
    // Three reward forms: a plain amount, a chance after %: and a count after C:. The ids
    // 101000001 and 102000001 must exist as an item and as a part.
    stage.Value = "2>30;101000001>%:25;102000001>C:1";
    auto& first = Add(db.ProfessionDB, 3001);
    first.MaxLevel = 10;
    first.Upgrade = "attack>2";
    first.Value = "0";
    // The price lines climb from level 0 and the last one must reach MaxLevel. With MaxLevel 10,
    // lines at 0 and 10 pass, while lines at 0 and 9 are reported.
    first.UpgradePrice = "0:2>100;10:2>900/101000001>1";
    auto& second = Add(db.ProfessionDB, 3002);
    // Copies the whole row including its ID, so the ID has to be set again. AfterProfession is
    // given to the first row only after this copy; otherwise the second would name itself as its
    // own successor.
    second = first;
    second.ID = 3002;
    second.Condition = "3001";
    first.AfterProfession = "3002";
    Add(db.SkillDB, 5001).BelongTo = "3001";
    auto& companion = Add(db.CompanionDB, 4001);
    companion.MaxLevel = 5;
    companion.Profession = "3001";
    companion.Skill = "5001";
    // A companion's upgrade may be a fraction such as 2.5, whereas the profession case with hp>0.5
    // is reported.
    companion.Upgrade = "attack>2.5";
    companion.UpgradePrice = "0:2>10;5:2>50";
    return db;
}

// Casting const away is allowed here because Add creates the rows as non-const objects. The index
// is not checked, so it must name a row that SoundDataBase has added.
template <typename Row>
Row& Mutable(const std::vector<std::shared_ptr<const Row>>& list, std::size_t index) {
    return const_cast<Row&>(*list[index]);
}

}  // namespace

// The baseline for the next test: one error per spoiled field means something only if the
// unspoiled database gives none.
TEST(DataBaseCheckTest, SoundContentHasNoErrors) {
    EXPECT_TRUE(CheckDataBase(SoundDataBase()).empty());
}

// Each entry holds a change, then the place where its error must appear. The row is given as text
// and is the id after the change, so a renumbered piece is expected under its new id.
TEST(DataBaseCheckTest, EachSpoiledFieldIsReportedAtItsRow) {
    const struct {
        const char* what;
        std::function<void(DataBaseID&)> spoil;
        const char* list;
        const char* row;
        const char* field;
    } cases[] = {
        {"duplicate", [](auto& db) { Add(db.EnemyDB, 1001); }, "EnemyDB", "1001", "ID"},
        {"odd item type", [](auto& db) { Mutable(db.ItemDB, 0).Type = 2; }, "ItemDB", "101000001",
         "Type"},
        {"kindless piece", [](auto& db) { Mutable(db.ItemDB, 1).AppearanceType = ""; }, "ItemDB",
         "201", "AppearanceType"},
        {"unknown material", [](auto& db) { Mutable(db.ItemDB, 1).Price = "101000009>1"; },
         "ItemDB", "201", "Price"},
        {"equipment yield",
         [](auto& db) {
             // The piece takes the id 101000002 and names itself in its Price. The id therefore
             // has a row, and what gets reported is that the row is equipment rather than a
             // material.
             auto& piece = Mutable(db.ItemDB, 1);
             piece.ID = 101000002;
             piece.Price = "101000002>1";
         },
         "ItemDB", "101000002", "Price"},
        {"piece kind row", [](auto& db) { Mutable(db.AppearanceDB, 0).Type = "Vest"; },
         "AppearanceDB", "102000001", "Type"},
        {"part id range", [](auto& db) { Add(db.AppearanceDB, 5).Type = "Hair"; }, "AppearanceDB",
         "5", "ID"},
        {"star text", [](auto& db) { Mutable(db.AdventureDB, 0).StarCondition = "30s"; },
         "AdventureDB", "1", "StarCondition"},
        {"unknown enemy", [](auto& db) { Mutable(db.AdventureDB, 0).Enemys = "9*0>1"; },
         "AdventureDB", "1", "Enemys"},
        {"boss text", [](auto& db) { Mutable(db.AdventureDB, 0).Boss = "hp=5"; }, "AdventureDB",
         "1", "Boss"},
        {"unknown part reward",
         [](auto& db) { Mutable(db.AdventureDB, 0).Value = "102000009>%:5"; }, "AdventureDB", "1",
         "Value"},
        {"unknown prerequisite", [](auto& db) { Mutable(db.ProfessionDB, 1).Condition = "7"; },
         "ProfessionDB", "3002", "Condition"},
        {"profession fraction", [](auto& db) { Mutable(db.ProfessionDB, 0).Upgrade = "hp>0.5"; },
         "ProfessionDB", "3001", "Upgrade"},
        {"page", [](auto& db) { Mutable(db.ProfessionDB, 0).Value = ""; }, "ProfessionDB", "3001",
         "Value"},
        {"short cost line",
         [](auto& db) { Mutable(db.ProfessionDB, 0).UpgradePrice = "0:2>1;9:2>5"; }, "ProfessionDB",
         "3001", "UpgradePrice"},
        {"falling levels",
         [](auto& db) { Mutable(db.ProfessionDB, 0).UpgradePrice = "0:2>1;10:2>5;5:2>9"; },
         "ProfessionDB", "3001", "UpgradePrice"},
        {"unknown item cost",
         [](auto& db) { Mutable(db.ProfessionDB, 0).UpgradePrice = "0:2>1;10:3>5"; },
         "ProfessionDB", "3001", "UpgradePrice"},
        {"profession never learnable", [](auto& db) { Mutable(db.ProfessionDB, 0).MaxLevel = 0; },
         "ProfessionDB", "3001", "MaxLevel"},
        {"companion below level 1", [](auto& db) { Mutable(db.CompanionDB, 0).MaxLevel = -3; },
         "CompanionDB", "4001", "MaxLevel"},
        {"skill owner text", [](auto& db) { Mutable(db.SkillDB, 0).BelongTo = "warrior"; },
         "SkillDB", "5001", "BelongTo"},
        {"unknown companion skill", [](auto& db) { Mutable(db.CompanionDB, 0).Skill = "5001;6"; },
         "CompanionDB", "4001", "Skill"},
        {"empty companion upgrade", [](auto& db) { Mutable(db.CompanionDB, 0).Upgrade = ""; },
         "CompanionDB", "4001", "Upgrade"},
        {"item icon outside", [](auto& db) { Mutable(db.ItemDB, 0).Path = "../../etc/passwd"; },
         "ItemDB", "101000001", "Path"},
        {"companion look outside",
         [](auto& db) { Mutable(db.CompanionDB, 0).Path = "Ailin/../../../save"; }, "CompanionDB",
         "4001", "Path"},
        {"absolute enemy path", [](auto& db) { Mutable(db.EnemyDB, 0).Path = "/tmp/Goblin"; },
         "EnemyDB", "1001", "Path"},
        {"backslash step", [](auto& db) { Mutable(db.SkillDB, 0).Path = "..\\Cleave"; }, "SkillDB",
         "5001", "Path"},
        {"enemy flood", [](auto& db) { Mutable(db.AdventureDB, 0).Enemys = "1001*0>2000000000"; },
         "AdventureDB", "1", "Enemys"},
        {"crowded wave",
         [](auto& db) { Mutable(db.AdventureDB, 0).Enemys = "1001*0>30/1001*1>21;1001*2>1"; },
         "AdventureDB", "1", "Enemys"},
        {"endless waves",
         [](auto& db) {
             std::string waves = "1001*0>1";
             // Twenty more waves after the first make 21, one above the 20 that the last test
             // expects to pass.
             for (int i = 0; i < 20; ++i) {
                 waves += ";1001*0>1";
             }
             Mutable(db.AdventureDB, 0).Enemys = waves;
         },
         "AdventureDB", "1", "Enemys"},
        {"coin flood", [](auto& db) { Mutable(db.AdventureDB, 0).Value = "2>9000000000000000000"; },
         "AdventureDB", "1", "Value"},
        {"negative coins", [](auto& db) { Mutable(db.AdventureDB, 0).Value = "2>-30"; },
         "AdventureDB", "1", "Value"},
        {"item flood",
         [](auto& db) { Mutable(db.AdventureDB, 0).Value = "101000001>C:2000000000"; },
         "AdventureDB", "1", "Value"},
        {"item chance flood",
         [](auto& db) { Mutable(db.AdventureDB, 0).Value = "101000001>%:1000000000000"; },
         "AdventureDB", "1", "Value"},
        {"part chance past certain",
         [](auto& db) { Mutable(db.AdventureDB, 0).Value = "102000001>%:150"; }, "AdventureDB", "1",
         "Value"},
        {"yield flood", [](auto& db) { Mutable(db.ItemDB, 1).Price = "101000001>2000000000"; },
         "ItemDB", "201", "Price"},
        {"no yield", [](auto& db) { Mutable(db.ItemDB, 1).Price = "101000001>0"; }, "ItemDB", "201",
         "Price"},
        {"negative cost",
         [](auto& db) { Mutable(db.ProfessionDB, 0).UpgradePrice = "0:2>-100;10:2>900"; },
         "ProfessionDB", "3001", "UpgradePrice"},
        {"cost flood",
         [](auto& db) {
             // Nine quintillion still fits a signed 64-bit integer, so the amount must be refused
             // for its size and not because it cannot be read.
             Mutable(db.ProfessionDB, 0).UpgradePrice = "0:2>100;10:2>9000000000000000000";
         },
         "ProfessionDB", "3001", "UpgradePrice"},
        {"item cost flood",
         [](auto& db) {
             // The coin amounts stay ordinary and the lines still reach level 5, so only the item
             // count, which fits 32 bits, can cause the error.
             Mutable(db.CompanionDB, 0).UpgradePrice = "0:2>10;5:2>50/101000001>2000000000";
         },
         "CompanionDB", "4001", "UpgradePrice"},
        {"far price level",
         [](auto& db) { Mutable(db.CompanionDB, 0).UpgradePrice = "0:2>10;2000000000:2>50"; },
         "CompanionDB", "4001", "UpgradePrice"},
    };
    for (const auto& c : cases) {
        // Built anew for each case: copying a database would share its rows through the pointers,
        // and one case's damage would leak into the next.
        DataBaseID db = SoundDataBase();
        c.spoil(db);
        const auto errors = CheckDataBase(db);
        // Asserted rather than expected, because the lines below read errors[0]. More than one
        // error fails too, so a spoiled field must not set off follow-up reports elsewhere.
        ASSERT_EQ(errors.size(), 1u) << c.what << (errors.empty() ? "" : errors[0].what());
        EXPECT_EQ(errors[0].list, c.list) << c.what;
        EXPECT_EQ(errors[0].row, c.row) << c.what;
        EXPECT_EQ(errors[0].field, c.field) << c.what;
    }
}

TEST(DataBaseCheckTest, CountsUpToWhatTheGameHoldsPass) {
    DataBaseID db = SoundDataBase();
    // The first wave holds 30 + 20 = 50 enemies, while the crowded wave above has 30 + 21 = 51 and
    // is refused. The entry with -7 is accepted and does not push the wave over the limit.
    std::string waves = "1001*0>30/1001*1>20/1001*0>-7";
    // Nineteen more waves bring the total to 20.
    for (int i = 1; i < 20; ++i) {
        waves += ";1001*2>1";
    }
    auto& stage = Mutable(db.AdventureDB, 0);
    stage.Enemys = waves;
    // An item's chance may go far beyond 100, here to 10000000, but a part's stops at 100: the
    // table above has 150 refused.
    stage.Value = "0>1000000000000;101000001>C:100000;101000001>%:10000000;102000001>%:100";
    Mutable(db.ItemDB, 1).Price = "101000001>10000";
    // A cost of zero passes although a negative one does not, and the last price level may lie
    // well beyond the profession's MaxLevel of 10.
    Mutable(db.ProfessionDB, 0).UpgradePrice = "0:2>0;1000000:2>1000000000000/101000001>1000000";
    const auto errors = CheckDataBase(db);
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front().what();
}
